#pragma once

#include <array>
#include <string_view>

#include "services/web/WebRecords.h"

// Which mails a player gets, and what the save remembers of each.
namespace Vellmor::Controllers::Mail {

using Managers::Mail;

// Stored under the mail's own key.
enum class MailState { Unopened, Opened, Deleted };
// After the mail's key: its attachments were taken.
inline constexpr std::string_view AttachmentReceiveKey = " - Attachment Receive";

struct Slot {
    std::string type; // empty for an empty slot
    int value = 0;
};
std::array<Slot, 3> SlotsOf(const Mail& mail);

// A mail's key comes from the network and becomes a save key, so it must be none that the game has a use for.
bool IsUsableMailKey(std::string_view key);
// And what the save holds under it must be a mail's state.
bool IsSafeMailKey(std::string_view key);
// Its dates can all be read, and they offer it now to a player who registered then.
bool IsOffered(const Mail& mail, DateTime now, DateTime registered);

} // namespace Vellmor::Controllers::Mail
