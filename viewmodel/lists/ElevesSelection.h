// The students of the resources selected in the main window's current list
// (the classes and groups lists' "students" tab): each visible student of a
// selected class, TD part or option part, and of the members of a selected
// group, once, with the sort texts of the students list's current pair of
// criteria. Qt-free: the tab's list frame shows these rows.
//
//   TTableLignesEleves lignes;
//   RemplirLignesElevesSelection(selection, TypeListeGroupes, lignes);
#pragma once

#include "containers/TableIndices.h"
#include "platform/Types.h"
#include "viewmodel/lists/SupAffEleve.h"

// `selection` holds the records of the list type's selection (relation
// lines for classes and groups). The table is emptied first; the current
// records of the students and resources are kept.
void RemplirLignesElevesSelection(const TypeTableIndices& selection, Byte typeListe, TTableLignesEleves& lignes);
