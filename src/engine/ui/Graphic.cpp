/*
 * Binds the fields that graphics share; Image and Text call it before binding their own.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace Vellmor {

void Graphic::Wire(Fields& fields) {
    fields("color", color)("blocksTaps", blocksTaps)("sortingOrder", sortingOrder);
    fields("sortingLayer", sortingLayer, {"Background", "Creatures", "Effects", "Texts"});
}

} // namespace Vellmor
