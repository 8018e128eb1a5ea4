#include "messages/test_port.h"

#include "league/services/global.h"
#include "platform/desktop.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/pacing.h"

namespace tessellor {
namespace {

QByteArray encoded(const Json& document) {
    return Global::encodeEscapeCharacter(QString::fromUtf8(writeJson(document))).toUtf8();
}

QString outcomeText(const QString& code, const ReturnValue& answer) {
    if (!answer.succeeded())
        return "An error occured submitting your support request.  If you try again and still have an issue, please write an email to " +
               Global::CUSTOMER_ISSUE_RECEIVE_EMAILID();
    return code.contains("CustomerFeedback") ? "Your feedback was submitted successfully."
                                             : "Your support request was submitted successfully.";
}

void offerFile(const QString& name, const QByteArray& bytes, const Task& then = {}) {
    Desktop::instance().chooseFileToSave(safeFileName(name), [bytes, then](const std::optional<QString>& path) {
        if (path && !writeFile(*path, bytes))
            Global::utility().showAlert("The file could not be saved.", "Test Port");
        if (then)
            then();
    });
}

} // namespace

void TestPort::capture(const SupportRequest& request, Task onDone, Task onGiveUp) {
    const Documents documents{encoded(basicData(request)), encoded(leagueData())};
    _captures.start(pace::SUPPORT_CAPTURE,
                    [this, request, documents, onDone = std::move(onDone), onGiveUp = std::move(onGiveUp)] {
                        if (_mode == SERVER_MODE)
                            send(request, documents, onDone, onGiveUp);
                        else
                            offerAsFiles(request.code, documents);
                    });
}

void TestPort::send(const SupportRequest& request, const Documents& documents, const Task& onDone,
                    const Task& onGiveUp) {
    const auto onAnswer = [code = request.code, onDone](const ReturnValue& answer) {
        if (onDone)
            onDone();
        Global::utility().showAlert(outcomeText(code, answer));
    };
    Server& server = Server::instance();
    _submissions.remove_if([](const ServerCall& call) { return !call.isPending(); });
    _submissions.push_back(server.submitTicket(request.email, request.code, zlibCompress(documents.basic),
                                               zlibCompress(documents.league), onAnswer, onGiveUp));
    server
        .writeEmail(Global::CUSTOMER_ISSUE_RECEIVE_EMAILID(), {}, {}, Global::CUSTOMER_ISSUE_RECEIVE_EMAIL_TITLE,
                    noticeMail(request), {})
        .detach();
}

void TestPort::offerAsFiles(const QString& code, const Documents& documents) {
    QString stem = code;
    if (const qsizetype colon = stem.indexOf(':'); colon >= 0)
        stem.remove(colon, 1);
    Global::utility().showAlert("Click to download the captured data.", "Test Port", Alert::OK, [stem, documents](int) {
        offerFile(stem + "_BasicData.txt", documents.basic,
                  [stem, documents] { offerFile(stem + "_LeagueData.txt", documents.league); });
    });
}

} // namespace tessellor
