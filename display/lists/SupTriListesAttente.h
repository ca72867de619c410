// The sorts of the lists with their wait window and the row count of the
// list shown; the keys themselves are viewmodel/lists/SupTriListes.h's.
//
//   TrierListeProfesseurs(0, true, true);
#pragma once

#include "platform/Types.h"

// The sorts as the list commands and the print screens ask for them: the
// criterion chosen as TrierListe* of viewmodel/lists/SupTriListes.h does, the walk
// inside the wait window "SupTriTriEnCours" with `avecPatience`,
// then, with `actualiser`, the row count of the list shown reset when it
// is this list (GenreListeCourante; the subjects list when it has a list
// control). A list not shown keeps the shown list's row count.
void TrierListeProfesseurs(Byte choix, bool avecPatience, bool actualiser);
void TrierListeClasses(Byte choix, bool avecPatience, bool actualiser);
void TrierListeSalles(Byte choix, bool avecPatience, bool actualiser);
void TrierListeGroupes(Byte choix, bool avecPatience, bool actualiser);
void TrierListeMatieres(Byte choix, bool avecPatience, bool actualiser);

// Fills the classes sort the skinned lists ask for (TrierListeClassesHook)
// with the sort above; Desinstaller empties it. Start-up.
void InstallerTriListesAttente();
void DesinstallerTriListesAttente();
