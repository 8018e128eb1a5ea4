/*
 * Mounts a few fixed HTML pages and one JSON list on the router. The pages are filled into a
 * shared layout at each request, while the list comes from the published documents and may have to
 * be built first. The handler of the list holds a reference, so `documents` must outlive the
 * router's use of it.
 */
#include "local_server/application/web_pages.h"

#include "local_server/application/published_documents.h"
#include "local_server/stand_in/router.h"

#include <array>

namespace tessellor::local {

namespace {

struct Page {
    const char* path;
    const char* title;
    const char* text;
};

constexpr std::array PAGES{
    Page{"/pages/54-qrw-privacy-policy", "Privacy Policy",
         "Your account, your league slots and their set-ups are kept in one file on this computer, which only you can "
         "read. It includes the sign-ins that you enter for league sites."},
    Page{"/pages/29-qrw-privacy-policy-support", "Privacy Policy for Support Requests",
         "A support request holds your comment, your e-mail address and the league that you had open, but no "
         "password. It is stored on this computer and sent to nobody."},
    Page{"/pages/31-license", "Terms of Use",
         "The players, projections and leagues served here are invented, and are meant for trying the app out."},
    Page{"/support", "Support", "To ask for help, open the menu in the app and send a support request."},
    Page{"/my-account", "My Account", "This is where the auto-pilot would go on with your next league."},
};

// %1 stands twice, so the title also becomes the heading.
constexpr auto LAYOUT = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1</title>
<style>body { font: 17px/1.5 sans-serif; max-width: 36em; margin: 0 auto; padding: 24px } small { color: #666 }</style>
</head><body><h1>%1</h1><p>%2</p>
<p><small>This page comes from the local server, which stands in for the real one.</small></p></body></html>
)";

/// A router matches prefixes; a page has one path.
void mountExactly(Router& router, const QString& path, const std::function<Answer()>& answer) {
    router.mount(path, [path, answer](const Request& request) {
        // A request for /support/x also reaches the handler mounted at /support; this comparison
        // turns it into a 404.
        return request.path() == path ? answer() : Answer::error(404, "No such page");
    });
}

} // namespace

void mountWebPages(Router& router, PublishedDocuments& documents) {
    // The handlers keep a reference to `page` after the loop, which holds because PAGES lasts as
    // long as the program.
    for (const Page& page : PAGES)
        mountExactly(router, page.path,
                     [&page] { return Answer::html(QString(LAYOUT).arg(page.title, page.text).toUtf8()); });
    mountExactly(router, QString("/providers/qrw.partners/") + PublishedDocuments::COLLEGE_PROFILES, [&documents] {
        // The inner function runs once the list is built, so plain() normally just hands it over.
        // If there is no such document, the reply is an empty JSON list.
        return documents.whenBuilt(PublishedDocuments::COLLEGE_PROFILES, [&documents] {
            return Answer::json(documents.plain(PublishedDocuments::COLLEGE_PROFILES).value_or("[]"));
        });
    });
}

} // namespace tessellor::local
