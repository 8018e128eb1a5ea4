#include "messages/catalogue_rows.h"

namespace tessellor::catalogue {
namespace {

// clang-format off
constexpr Row ROWS[] = {
    // The number is that of the remote operation, and a row names what the user was doing when it failed.
    {"SRVR-001 SRVR-003..010 SRVR-014 SRVR-018..021 SRVR-026..030 SRVR-032 SRVR-036..040 SRVR-042..046",
     "A call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and try again. If the error does not go away, please file a support request, or send an email to {support} to let us know."},
    {"SRVR-002", "Your support request could not be sent, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and send the request again. If it still fails, please send an email to {support} and tell us what happened."},
    {"SRVR-012", "Tessellor could not sign you in, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and sign in again. If the error does not go away, please file a support request, or send an email to {support} to let us know that it persists."},
    {"SRVR-013", "Your account could not be created, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and register again. If the error does not go away, please send an email to {support} to let us know."},
    {"SRVR-015", "The new league slot could not be added, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and add the league again. If the error does not go away, please file a support request, or send an email to {support} to let us know."},
    {"SRVR-016", "Your league slot could not be updated on the server, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection, then tap the slot on My Leagues: one that reads \"Tap to finish linking\" asks for its league again, and one that shows your league loads it. If the error does not go away, please file a support request."},
    {"SRVR-017", "Your league slot could not be emptied, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and tap the slot's bin again. If the error does not go away, please file a support request."},
    {"SRVR-022", "Your league setup could not be saved to the QRW server, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and save again; until then, Save file keeps your changes on this device. If the error does not go away, please file a support request."},
    {"SRVR-023", "Your league setup could not be read from the QRW server, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and tap your league on My Leagues to load it again. If the error does not go away, please file a support request."},
    {"SRVR-025", "Your account settings could not be read from the QRW server, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and sign in again. If the error does not go away, please file a support request."},
    {"SRVR-031 SRVR-041", "Tessellor could not finish starting, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and restart Tessellor. If the error does not go away, please send an email to {support} to let us know."},
    {"SRVR-034", "The projections for your league could not be loaded, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please check your internet connection and tap your league on My Leagues to load it again. If the error does not go away, please file a support request."},
    {"SRVR-035", "The e-mail that announces your support request could not be sent, because a call to the server failed. The error is: {A1} ({A2}).",
     "Your request itself may still have arrived. To be sure that we see it, please send an email to {support} and tell us what happened."},
    {"SRVR-011", "The projection data did not arrive. This can be caused by an interrupted internet connection. The error is: {A1} ({A2}).",
     "Please check your internet connection and reload your league. If the issue persists, submit a support request."},
    {"SRVR-024", "Your account settings could not be saved, because a call to the server failed. The error is: {A1} ({A2}).",
     "Please ensure you have a good internet connection and reload your league, which saves them again. If the issue persists, submit a support request."},
    {"SRVR-033", "An error occurred while loading your league. This error is usually caused by a temporary loss of the internet connection or of the server. The error is: {A1} ({A2}).",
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
