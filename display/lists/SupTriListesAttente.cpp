// The sorts with their wait window and the row count of the list shown
// (see SupTriListesAttente.h): the widget side of the sorts, whose walks
// are viewmodel/lists/SupTriListesParcours.cpp.
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "ui/controls/Patience.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

// The resource kind (GenreListeCourante) of each resource list.
constexpr Byte GenreProfesseurs = 0, GenreGroupes = 1, GenreClasses = 2, GenreSalles = 5;

// Common body of the five sorts: `calculer` is one of the CalculerCles* functions and receives the
// criterion worked out here, not the raw `choix`.
void Trier(TypeListeTri liste, void (*calculer)(Byte), Byte choix, bool avecPatience) {
  // Settled once before the branch, so the sort gets the same criterion with or without the wait
  // window. The lambda captures it and the function pointer by value and so holds nothing of this
  // call's locals.
  const Byte critere = ChoisirCritere(liste, choix);
  if (avecPatience)
    FairePatienter(TraduireCle(Q_CLE_TRADUCTION("SupTriTriEnCours")), [calculer, critere] { calculer(critere); });
  else
    calculer(critere);
}

void TrierRessources(TypeListeTri liste, void (*calculer)(Byte), Byte genre, Byte choix, bool avecPatience,
                     bool actualiser) {
  Trier(liste, calculer, choix, avecPatience);
  // ActualiserNombreLignesListeCourante takes no list, so this test is what ties it to the list
  // just sorted. It comes after the sort.
  if (actualiser && GenreListeCourante == genre) ActualiserNombreLignesListeCourante();
}

}  // namespace

void TrierListeProfesseurs(Byte choix, bool avecPatience, bool actualiser) {
  TrierRessources(TypeListeTri::Professeurs, CalculerClesProfesseurs, GenreProfesseurs, choix, avecPatience,
                  actualiser);
}
void TrierListeClasses(Byte choix, bool avecPatience, bool actualiser) {
  TrierRessources(TypeListeTri::Classes, CalculerClesClasses, GenreClasses, choix, avecPatience, actualiser);
}
void TrierListeSalles(Byte choix, bool avecPatience, bool actualiser) {
  TrierRessources(TypeListeTri::Salles, CalculerClesSalles, GenreSalles, choix, avecPatience, actualiser);
}
void TrierListeGroupes(Byte choix, bool avecPatience, bool actualiser) {
  TrierRessources(TypeListeTri::Groupes, CalculerClesGroupes, GenreGroupes, choix, avecPatience, actualiser);
}

void TrierListeMatieres(Byte choix, bool avecPatience, bool actualiser) {
  Trier(TypeListeTri::Matieres, CalculerClesMatieres, choix, avecPatience);
  if (!actualiser) return;
  // Subjects have no kind among the constants above, so their control is reached through
  // InfosListes. Either pointer may be null, and the sort then stands without a row count.
  IAffichageListe* cadre = InfosListes[TypeListeMatieres].Liste;
  if (TQSSkinListe* liste = cadre ? cadre->Liste() : nullptr)
    liste->ActualiserNombreLignes(NombreLignesListeMatieres(), 2, 0);
}

void InstallerTriListesAttente() {
  // Adapts the hook's Integer arguments: Byte() keeps the low eight bits, so 256 would become 0,
  // and a patience other than 0 opens the wait window.
  TrierListeClassesHook = [](Integer critere, Integer patience, bool rafraichir) {
    TrierListeClasses(Byte(critere), patience != 0, rafraichir);
  };
}

void DesinstallerTriListesAttente() { TrierListeClassesHook = nullptr; }
