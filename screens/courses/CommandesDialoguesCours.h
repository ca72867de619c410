// The course commands that ask through a dialog: the change of state and
// the placement properties chosen for the selection (the course list's
// columns), and the grouping of the selected courses (the menu command).
// Each answers whether something changed.
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

// The state dialog over the changes the selected courses allow (for
// several courses, the changes any of them allows); unless silent, the
// confirmation, then the change.
bool ModifierEtatSelection(bool silencieux);
// The placement-property dialog (for one course its values and what it
// allows; for several, every choice from a fixed place without mobility);
// unless silent, the confirmation, then the change.
bool ModifierProprietesPlacementSelection(bool silencieux);
// Gives the placement properties to the courses of `selection` the user may
// reach (a child through its parent), then marks the base changed, sorts
// the course list again on the two columns they show and ends the
// treatment over the selection; the number of courses changed (0: nothing
// done, to be told by the caller).
Cardinal AppliquerProprietesPlacement(const TypeTableIndices& selection, bool variable, Byte mobilite);
// The grouping dialog, then the grouping given to the selection.
bool GrouperSelectionCours();
// The question (only while the user keeps the confirmation messages); the
// grouping found or created by its name (none when empty) given to the
// selection. Nothing in consultation or without the right to modify
// courses.
bool AppliquerGroupementSelection(const std::string& nom);
// The memo of the selection's courses (protected ones reported and left
// out): the text of the first, empty when they differ; the question unless
// silent; then the change over the modifiable weeks.
bool AffecterMemoSelection(bool silencieux);
// The duration pick list (one row per number of places of a day), next to
// `place` (screen coordinates) or over the main window; unless silent, the
// question; then the duration of the selection's courses.
bool ModifierDureeSelection(bool silencieux, const TRect* place = nullptr);
