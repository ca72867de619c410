// Commands of the subjects list on its selection.
#pragma once

// The subjects of the list's shown selection deleted after confirmation
// (ConfirmerSuppressionMatieres), then the list rebuilt.
void SupprimerMatieresSelectionnees();
// Every data row of the subjects list selected, then the list rebuilt.
void SelectionnerToutesMatieres();
