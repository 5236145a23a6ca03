/*
 * Keeps one shared DesignData, whose construction loads the tables.
 */
#include "foundation/tables/DesignData.h"

#include "engine/core/Resources.h"
#include "engine/core/RunStatic.h"

namespace Vellmor {
namespace {
RunStatic<DesignData> designData;
}

const DesignData& DesignData::Get() { return *designData; }

// `loaded` must stay the first member: `config` dereferences it, and the indexes read `config`.
DesignData::DesignData() : loaded(Configs::Config::Load(Resources::ContentFolder())) {}

} // namespace Vellmor
