#include "messages/catalogue_rows.h"

namespace tessellor::catalogue {
namespace {

// clang-format off
constexpr Row ROWS[] = {
    // The number is that of the remote operation.
    {"SRVR-001..010 SRVR-012..023 SRVR-025..032 SRVR-034..046",
     "A call to the server did not complete.  The error is: {A1}  The reason it did not respond is: {A2}This error appears to occur intermitently for some users and we are investigating the root cause.",
     "Please file a support request to help us gather more information. Then please try to reload. If the error does not go away on the second load, please send an email to {support} to let us know that the error is consistent."},
    {"SRVR-011", "The projection data did not arrive. This can be caused by a conflict with your browser's plug-in runtime. The error is: {A1}  {A2}",
     "Please try again, in another browser if you use one. If the issue persists, submit a support request."},
    {"SRVR-024", "Your account settings could not be saved. The error is: {A1}  The reason it did not respond is: {A2}",
     "Please ensure you have a good internet connection and reload your league, which saves them again. If the issue persists, submit a support request."},
    {"SRVR-033", "An error occurred while loading your league. This error is usually caused due a temporary internet or server disconnect. The detailed error is : {A1}  The reason it did not respond is: {A2}",
     "Please ensure you have a good internet connection and try to reload your league. If the issue persists, submit a support request."},

    {"SYNC-002 AUTOCYCLE-001 AUTOCYCLEREPORT-001", "There was an issue reading your league setup data. The following error occurred while parsing your league JSON string: {A1}",
     "Please open a support request and our support team will resolve it."},
    {"SYNC-003", "There might be an integrity issue saving your data to the QRW server. The data on the server is {A1} bytes {A2} than the data being saved for your league. Normally there is a 4 byte difference.",
     "Please save your data to your computer to prevent lose. Then please submit two support requests to help us resolve this issue. First, please submit this support request now and in the comment section, please describe the last things you did and if you changed your league setup, what you last changed. Then please load your league again and see if your league did save correctly or not and open a follow on support request to let us know."},
    {"MANUALAPI-001", "You are about to save your league data to the QRW Server.  The data you are about to save is {A1}% smaller than the data that is already there. There is a risk that you are losing important data.",
     "If you did not delete data, and think the size of your data should be the same or greater, then save to your computer instead of the QRW server and open a support request. If it is okay that your data is smaller, then confirm it is okay to save it."},
};
// clang-format on

} // namespace

std::span<const Row> serverErrors() {
    return ROWS;
}

} // namespace tessellor::catalogue
