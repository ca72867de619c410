// The entries of the extraction dialogs' card (DonneesFicheExtraction) by
// heading: read, added through the pick lists of the course card (the
// subjects' for heading 0) and taken out. The service and course
// extraction dialogs list them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/WinTypes.h"
#include "ui/skin/DescriptionFormulaire.h"

class TQSSkinListe;
class TWinControl;

// The resources (the subjects for heading 0) of the card's entries under the heading.
std::vector<Cardinal> EntreesFicheExtraction(Byte rubrique);
// Adds the resource under the heading over every week (nothing when it is
// there already); whether it was added.
bool AjouterEntreeFicheExtraction(Byte rubrique, Cardinal ressource);
// The pick list of the heading's kind, its choice added; how many were added.
Integer ChoisirEntreesFicheExtraction(Byte rubrique, const TRect& ancre);
// Takes out the entry of that rank (from 1) under the heading.
bool RetirerEntreeFicheExtraction(Byte rubrique, Integer rang);

// The line's list of the entries of the heading Option, at the line's
// bounds: its heading row reads "+ " and the heading's title; a click on it
// opens the pick list; Delete takes the selected row out; after either
// changed the entries, `apresChangement` (when given).
TQSSkinListe* PlacerListeFicheExtraction(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent,
                                         std::function<void()> apresChangement = nullptr);
// The rows selected in the list taken out of the card (Delete on the list); how many.
Integer RetirerSelectionListeFicheExtraction(TQSSkinListe* liste, Byte rubrique);
// The list's rows counted again.
void ActualiserListeFicheExtraction(TQSSkinListe* liste, Byte rubrique);
