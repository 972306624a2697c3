// Dialogs.
#pragma once

#include "kestro/archetypes/parent_widget.hpp"

namespace kestro {

/// A panel with a title bar, behind its children.
class DialogWidget : public ParentWidget {
public:
    using ParentWidget::ParentWidget;

    Archetype archetype() const override { return Archetype::Dialog; }
    void paint(Painter& painter, const StyleSet& styles) override;
};

}  // namespace kestro
