#pragma once

#include "engine/Engine.h"
#include "services/web/WebRecords.h"

namespace Vellmor::Controllers {

// The title page's notice board, which shows the operators' announcement as it came.
class AnnouncementPanelUiController : public Component {
public:
    void Initialize(const Managers::Announcement& announcement) {
        title->SetOutsideText(announcement.Title);
        content->SetOutsideText(announcement.Content);
        GetNode().Show();
    }

    void Wire(Fields& fields) override { fields("title", title)("content", content); }

private:
    Ref<Text> title;
    Ref<Text> content;
};

} // namespace Vellmor::Controllers
