/*
 * Hands out the service that was set, or a headless one created at first need.
 */
#include "platform/advertising_id_service.h"

namespace platform {

namespace {
AdvertisingIdService* g_service = nullptr;
}

void HeadlessAdvertisingIdService::RequestAdvertisingIdentifier(Answer answer) {
    ++requests;
    // Runs before the request returns, so callers must be ready for the answer beforehand.
    answer(identifier, trackingEnabled, error);
}

AdvertisingIdService& AdvertisingIds() {
    static HeadlessAdvertisingIdService headless;
    return g_service ? *g_service : headless;
}

// The pointer is not owned; the service must outlive its use here.
void SetAdvertisingIds(AdvertisingIdService* service) { g_service = service; }

}  // namespace platform
