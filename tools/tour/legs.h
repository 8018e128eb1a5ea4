#pragma once

namespace tessellor {

class AppDriver;

/// Each leg of the tour gets a freshly started app, and saves a picture of everything it comes by.
namespace tour {

void account(AppDriver& app);
void guest(AppDriver& app);
void messages(AppDriver& app);
/// Takes no picture, but prints the sample league's title odds.
void odds(AppDriver& app);
void shell(AppDriver& app);
void draft(AppDriver& app);
void team(AppDriver& app);
void season(AppDriver& app);
void yahoo(AppDriver& app);

} // namespace tour

} // namespace tessellor
