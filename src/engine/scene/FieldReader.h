#pragma once

// Inside the engine only.

#include <functional>

#include "engine/scene/Fields.h"
#include "engine/scene/TemplateFile.h"

namespace Vellmor {

// Fills a component's fields from its JSON object in a template.
class FieldReader {
public:
    struct Context {
        // The node that a path names. Gives none for a target that cannot be known yet; throws for a wrong one.
        std::function<Node*(const std::string& path)> findNode;
        std::function<void(const std::string& fault)> report;
    };
    static void Read(const Fields& fields, const Json& values, const Context& context);
};

} // namespace Vellmor
