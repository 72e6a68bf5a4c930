#pragma once

#include "core/CatalogueCommand.h"

#include <QString>

#include <optional>

// What a change is called where the Edit menu offers to take it back or do it
// again: 元に戻す：カードの削除. Without a change, the item's plain name.
QString commandName(CommandLabel label);
QString undoItemText(std::optional<CommandLabel> next);
QString redoItemText(std::optional<CommandLabel> next);
