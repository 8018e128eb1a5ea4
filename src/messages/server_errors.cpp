#include "messages/catalogue_rows.h"

namespace tessellor::catalogue {
namespace {

// clang-format off
constexpr Row ROWS[] = {
    // The number is that of the remote operation.
    {"SRVR-001..010 SRVR-012..023 SRVR-025..032 SRVR-034..046",
     "A call to the server did not complete. The error is: {A1} The reason it did not respond is: {A2} This error appears to occur intermittently for some users, and we are investigating its root cause.",
     "Please file a support request to help us gather more information, then try to reload. If the error does not go away on the second load, please send an email to {support} to let us know that the error persists."},
    {"SRVR-011", "The projection data did not arrive. This can be caused by an interrupted internet connection. The error is: {A1} {A2}",
     "Please check your internet connection and reload your league. If the issue persists, submit a support request."},
    {"SRVR-024", "Your account settings could not be saved. The error is: {A1} The reason it did not respond is: {A2}",
     "Please ensure you have a good internet connection and reload your league, which saves them again. If the issue persists, submit a support request."},
    {"SRVR-033", "An error occurred while loading your league. This error is usually caused by a temporary loss of the internet connection or of the server. The detailed error is: {A1} The reason it did not respond is: {A2}",
     "Please ensure you have a good internet connection and try to reload your league. If the issue persists, submit a support request."},

    {"SYNC-002 AUTOCYCLE-001 AUTOCYCLEREPORT-001", "There was an issue reading your league setup data. The following error occurred while parsing your league JSON string: {A1}",
     "Please open a support request and our support team will resolve it."},
    {"SYNC-003", "There might be an integrity issue saving your data to the QRW server. The data on the server is {A1} bytes {A2} than the data being saved for your league. Normally there is a 4-byte difference.",
     "Please save your league setup to a file on this device with Save file, so that nothing is lost. Then please submit two support requests to help us resolve this issue. First, submit this support request now, and in its comment describe the last things you did and, if you changed your league setup, what you last changed. Then load your league again, see whether it was saved correctly, and open a follow-up support request to let us know."},
    {"MANUALAPI-001", "You are about to save your league data to the QRW server. The data you are about to save is {A1}% smaller than the data that is already there. There is a risk that you are losing important data.",
     "If you did not delete data, and think the size of your data should be the same or greater, then save your league setup to a file on this device with Save file instead of to the QRW server, and open a support request. If it is okay that your data is smaller, then confirm it is okay to save it."},
};
// clang-format on

} // namespace

std::span<const Row> serverErrors() {
    return ROWS;
}

} // namespace tessellor::catalogue
