/*
 * Prepares curl handles with shared transport options, adding a socket filter for hosts that name
 * this machine, and cuts the connection of a failed transfer.
 */
#include "platform/curl_session.h"

#include <sys/socket.h>

#include "platform/network_policy.h"

namespace platform {

namespace {

// curl calls this with the resolved address before connecting; returning CURL_SOCKET_BAD refuses
// that address.
curl_socket_t OpenOnThisMachineOnly(void*, curlsocktype purpose, curl_sockaddr* address) {
    if (purpose != CURLSOCKTYPE_IPCXN || !IsLoopbackAddress(&address->addr)) return CURL_SOCKET_BAD;
    return ::socket(address->family, address->socktype, address->protocol);
}

}  // namespace

void EnsureCurlInitialised() {
    // A local static is initialised once even if several threads arrive together.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

void ApplySafeTransport(CURL* curl, std::string_view host, const std::string& caFile) {
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // Covers the whole transfer, connecting included: a connection made after 10 seconds leaves
    // 50.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    if (IsLoopbackHost(host)) curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &OpenOnThisMachineOnly);
}

void DropConnection(CURL* curl) {
    curl_socket_t socket = CURL_SOCKET_BAD;
    // The socket is shut down but not closed, because curl still owns the descriptor and closes it
    // itself.
    if (curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD)
        ::shutdown(socket, SHUT_RDWR);
}

}  // namespace platform
