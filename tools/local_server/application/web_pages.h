#pragma once

namespace tessellor::local {

class PublishedDocuments;
class Router;

/// Plays the maker's web site: the policies, the terms, the pages that the app opens in a browser, and the list of
/// college profiles.
void mountWebPages(Router& router, PublishedDocuments& documents);

} // namespace tessellor::local
