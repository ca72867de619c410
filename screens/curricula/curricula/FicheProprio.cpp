/*
 * Lets the user pick an owner code for the selected elements and writes it to them. Montrer
 * creates the form, gives it the element kind from TypeListeCourante and shows it; DoShow then
 * fills the combo, and BtnValiderClick reads the selection again and applies the code.
 * ModifierProprietaireSelection checks mode and selection first, and sorts and redraws the list
 * after validation, while ChoisirProprietaireACote only reports the result. All of it relies on
 * the global current list staying the same while the dialog is open.
 */
#include "screens/curricula/curricula/FicheProprio.h"

#include <array>

#include "containers/EnsembleNumeros.h"
#include "data/resources/CommandesVisibilite.h"
#include "display/Composition.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/FichesSimples.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

constexpr Integer LargeurClient = 200, HauteurClient = 96;

// The elements the current list's selection names, by kind.
void ElementsSelectionnes(TGenreProprietaire genre, TEnsembleNumeros& elements) {
  if (genre == TGenreProprietaire::Ressources) {
    RessourcesSelectionnees(elements);
    return;
  }
  // The modulo keeps the index inside the table. With no display there the set is left as passed,
  // which both callers here make anew.
  IAffichageListe* liste = InfosListes[TypeListeCourante % NombreTypesListe].Liste;
  if (liste) liste->LireSelection(elements);
}

// Made through the application's factory, shown modally, freed: the modal
// result.
Integer Montrer(const TPoint* coin, const char* cleValider) {
  return fiches_simples::AvecFicheSkinee<TFicheProprio>([&](TFicheProprio* f) -> Integer {
    f->BtnValider->SetCaption(TraduireCle(cleValider));
    // Has to be set before ShowModal, because FormShow reads Genre to find the current owner.
    f->Genre = GenreProprietaireDeListe(TypeListeCourante);
    if (coin) {
      f->SetPosition(poDesigned);
      f->SetLeft(coin->X);
      f->SetTop(coin->Y);
    }
    return f->ShowModal();
  });
}

// The current list sorted again where its order may follow the owner:
// teachers, classes and groups always, subjects and students when their
// screen order is the owner's column.
void TrierApresProprietaire() {
  switch (TypeListeCourante) {
    case TypeListeProfesseurs: TrierListeProfesseurs(0, true, true); break;
    case TypeListeClasses: TrierListeClasses(0, true, true); break;
    case TypeListeGroupes: TrierListeGroupes(0, true, true); break;
    case TypeListeMatieres:
      if (CritereEcran(TypeListeTri::Matieres) == 10) TrierListeMatieres(0, true, true);
      break;
    case TypeListeEtudiants:
      // Only the first of the two criteria decides on the sort; the second is passed on so that
      // the secondary order is kept.
      if (const std::array<Byte, 2> c = CriteresEcranEtudiants(); c[0] == 12) TrierListeEtudiants(c[0], c[1]);
      break;
    default: break;
  }
}

}  // namespace

TFicheProprio::TFicheProprio(TComponent* owner) : TQSSkinFormArrondie(owner) {
  using namespace fiches_simples;
  PreparerFiche(this, LargeurClient, HauteurClient, false);
  CreerChoixProprietaire(this, LargeurClient, 16, 12, LabelProprietaire, ComboBoxProprietaire);
  CreerBoutonsAnnulerValider(this, LargeurClient, 16, HauteurClient - 36, 80, BtnAnnuler, BtnValider);
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  // Called last because it writes captions on controls that the lines above create.
  FormCreate(this);
}

void TFicheProprio::FormCreate(TObject*) {
  SetCaption(TraduireCle("SupConstPropriétaire2"));
  LabelProprietaire->SetCaption(TraduireCle("SupConstPropriétaire2"));
  BtnValider->SetCaption(TraduireCle("SupConstSuivant1"));
  BtnAnnuler->SetCaption(TraduireCle("SupConstFermer"));
}

void TFicheProprio::DoShow() {
  FormShow(this);
  TQSSkinFormArrondie::DoShow();
}

void TFicheProprio::FormShow(TObject*) {
  const std::vector<std::string> codes = ProprietairesPossibles();
  ComboBoxProprietaire->Vider();
  for (const std::string& c : codes) ComboBoxProprietaire->Items()->Add(c);
  // The index is searched in the same codes, in the order they were just added to the emptied
  // combo, so it fits the items.
  ComboBoxProprietaire->SetItemIndex(IndexProprietaire(codes, ProprietaireCourant(Genre)));
  ComboBoxProprietaire->SetEnabled(ChoixProprietaireModifiable());
}

void TFicheProprio::BtnValiderClick(TObject*) {
  const std::string code = ComboBoxProprietaire->GetText();
  // With no code nothing is written, but the dialog still closes with mrOk and callers count it as
  // validated.
  if (!code.empty()) {
    TEnsembleNumeros elements;
    ElementsSelectionnes(Genre, elements);
    AppliquerProprietaire(Genre, elements, code);
  }
  SetModalResult(mrOk);
}

bool ChoisirProprietaireACote(TControl* controle) {
  if (!controle) return Montrer(nullptr, "SupConstSuivant1") == mrOk;
  // The control's top right corner: a control 200 wide at screen position (100, 50) gives (300,
  // 50).
  const TPoint coin = controle->ClientToScreen(TPoint{controle->Width(), 0});
  return Montrer(&coin, "SupConstSuivant1") == mrOk;
}

bool ModifierProprietaireSelection() {
  if (ModeTravail == ModeConsultation || !ChoixProprietaireOffert(TypeListeCourante)) return false;
  TEnsembleNumeros elements;
  ElementsSelectionnes(GenreProprietaireDeListe(TypeListeCourante), elements);
  // Tested before the dialog opens, so an empty selection shows nothing.
  if (elements.NombreElements == 0) return false;
  if (Montrer(nullptr, "SupConstValider") != mrOk) return false;
  TrierApresProprietaire();
  RafraichirAffichageCourant(true, true, false, 0);
  return true;
}

void InstallerFicheProprio() {
  ServicesEditionListes.ChoisirProprietaire = [](TOWKCustomList* liste) { return ChoisirProprietaireACote(liste); };
}

void DesinstallerFicheProprio() { ServicesEditionListes.ChoisirProprietaire = nullptr; }
