/*
 * Turns a cleared account profile into `clearing()`, provided a web view has been noted.
 */
#include "ui/shell/window/web_sessions.h"

#include "server/account_profile.h"

namespace tessellor {

WebSessions::WebSessions()
    : _signOff(AccountProfile::cleared().connect([this] {
          if (_hasViews)
              emit clearing();
      })) {}

} // namespace tessellor
