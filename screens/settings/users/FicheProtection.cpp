#include "screens/settings/users/FicheProtection.h"

#include <functional>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupProtectionCours.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRessource.h"
#include "display/Composition.h"
#include "display/lists/EditionListes.h"
#include "data/resources/UniteTable.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "screens/settings/users/FichesUtilisateurs.h"
#include "viewmodel/ChoixProprietaire.h"
#include "viewmodel/HotesAffichage.h"

namespace {

constexpr Integer LargeurClient = 158, HauteurClient = 360;
constexpr Integer GenreInformation = 3;  // the message kinds of the message form

// --- the items of the menu commands -------------------------------------------------

struct TItemSelection {
  Cardinal Numero = 0;
  TItemProtege Item;
};

// The protection entries of the course: each current in turn, until the
// routine answers true.
bool PourChaqueEntreeCours(Cardinal cours, const std::function<bool()>& routine) {
  if (!ProtectionsCours()) return false;
  return UniteProtectionsCours.PourChaqueDepuis(
      IndexProtectionsCours::Entree,
      [cours] {
        ProtectionsCours()->Cours = cours;
        ProtectionsCours()->TypeEntree = 0;
        ProtectionsCours()->Nom[0] = 0;
      },
      [cours] { return ProtectionsCours()->Cours == cours; }, routine);
}

// The selected rooms of the current list, each with its protection.
std::vector<TItemSelection> SallesSelectionnees() {
  std::vector<TItemSelection> items;
  TEnsembleNumeros selection;
  RessourcesSelectionnees(selection);
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    TItemSelection s;
    s.Numero = selection.Elements[i];
    const bool salle = SurRessourceNumero(s.Numero, [&s] {
      if (Ressources()->Genre != GenreSalle) return false;
      s.Item.Protege = Ressources()->SlotB != 0;
      s.Item.Proprietaire = LireChaineCourte(Ressources()->Proprietaire, 3);
      if (ProtectionsRessource())
        PourChaqueProtectionDeRessourceCourante(
            [&s](void*) {
              s.Item.Entrees.emplace_back(ProtectionsRessource()->TypeEntree,
                                          LireChaineCourte(ProtectionsRessource()->Nom, 32));
              return false;
            },
            nullptr);
      return true;
    });
    if (salle) items.push_back(std::move(s));
  }
  return items;
}

// The selected courses, children left out (their protection is their
// parent's), each with its protection.
std::vector<TItemSelection> CoursSelectionnes() {
  std::vector<TItemSelection> items;
  if (!TableCours()) return items;
  TEnsembleNumeros selection;
  ServicesHotesAffichage.LireSelectionCours(selection);
  TGardeCours garde;
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    TItemSelection s;
    s.Numero = selection.Elements[i];
    if (!LireCours(s.Numero) || TableCours()->Genre == GC_Fils) continue;
    s.Item.Protege = TableCours()->Protege != 0;
    s.Item.Proprietaire = LireChaineCourte(TableCours()->Proprietaire, 3);
    PourChaqueEntreeCours(s.Numero, [&s] {
      s.Item.Entrees.emplace_back(ProtectionsCours()->TypeEntree, LireChaineCourte(ProtectionsCours()->Nom, 32));
      return false;
    });
    items.push_back(std::move(s));
  }
  return items;
}

bool MemeEntree(Byte type, const Byte* nom, const std::pair<Byte, std::string>& e) {
  return type == e.first && LireChaineCourte(nom, 32) == e.second;
}

// Writes one item's changes: its flag and owner through the data
// operation, then its entries, only where the owner may change them.
void EcrireSalle(Cardinal salle, const TChangementItem& c) {
  SurRessourceNumero(salle, [&c, salle] {
    if (!ProtectionModifiablePar(LireChaineCourte(Ressources()->Proprietaire, 3))) return false;
    if (c.ModifierProtection && !ModifierProtectionRessource(c.Protege ? 1 : 0, c.Proprietaire)) return false;
    if (ProtectionsRessource()) {
      for (const auto& e : c.Suppressions)
        PourChaqueProtectionDeRessourceCourante(
            [&e](void*) {
              if (MemeEntree(ProtectionsRessource()->TypeEntree, ProtectionsRessource()->Nom, e))
                SupprimerProtectionCourante();
              return false;
            },
            nullptr);
      for (const auto& e : c.Ajouts) CreerProtectionRessource(salle, e.first, e.second);
    }
    return true;
  });
}

void EcrireCours(Cardinal cours, const TChangementItem& c) {
  TGardeCours garde;
  if (!LireCours(cours) || !ProtectionModifiablePar(LireChaineCourte(TableCours()->Proprietaire, 3))) return;
  if (c.ModifierProtection && !ModifierDroitsAccesCours(c.Protege, c.Proprietaire)) return;
  if (!ProtectionsCours()) return;
  for (const auto& e : c.Suppressions)
    PourChaqueEntreeCours(cours, [&e] {
      if (MemeEntree(ProtectionsCours()->TypeEntree, ProtectionsCours()->Nom, e)) SupprimerProtectionCoursCourante();
      return false;
    });
  for (const auto& e : c.Ajouts) AjouterProtectionCours(cours, e.first, e.second);
}

}  // namespace

TFicheProtection::TFicheProtection(TComponent* owner) : TQSSkinFormArrondie(owner) {
  using namespace fiches_utilisateurs;
  PreparerFiche(this, LargeurClient, HauteurClient, true);
  CreerChoixProprietaire(this, LargeurClient, 8, 8, LabelProprietaire, ComboBoxProprietaire);
  CheckProtege = new TCheckBox(this);
  CheckProtege->SetParent(this);
  CheckProtege->SetBounds(8, 52, LargeurClient - 16, 18);
  ListeUtilisateurs = new TListBox(this);
  ListeUtilisateurs->SetParent(this);
  ListeUtilisateurs->SetBounds(8, 76, LargeurClient - 16, 240);
  CreerBoutonsAnnulerValider(this, LargeurClient, 8, HauteurClient - 34, 68, BtnAnnuler, BtnValider);
  CheckProtege->OnClick = [this](TObject* s) { ProtectionChange(s); };
  ListeUtilisateurs->OnClick = [this](TObject* s) { ListeUtilisateursClick(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
}

void TFicheProtection::DoShow() {
  FormShow(this);
  TQSSkinFormArrondie::DoShow();
}

void TFicheProtection::FormShow(TObject*) {
  SetCaption(TraduireCle("EcrProteTitreFenetre"));
  LabelProprietaire->SetCaption(TraduireCle("SupConstPropriétaire2"));
  const bool un = Items.size() == 1;
  CheckProtege->SetCaption(TraduireCle(Salles ? (un ? "EcrProteLaSalleProtegee" : "EcrProteSallesProtegees")
                                              : (un ? "SupConstCours_protégé4" : "EcrProteCoursProteges")));
  resume_ = ResumeProtection(Items);
  changement_ = ChangementAucun;
  CheckProtege->SetAllowGrayed(resume_ == ResumeMixte);
  CheckProtege->SetState(resume_ == ResumeTousProteges ? cbChecked
                         : resume_ == ResumeMixte      ? cbGrayed
                                                       : cbUnchecked);
  const std::vector<std::string> codes = ProprietairesPossibles();
  ComboBoxProprietaire->Vider();
  for (const std::string& c : codes) ComboBoxProprietaire->Items()->Add(c);
  ComboBoxProprietaire->SetItemIndex(IndexProprietaire(codes, ProprietairePropose(Items, CodeUtilisateurConnecte)));
  ComboBoxProprietaire->SetEnabled(ChoixProprietaireModifiable() && !LectureSeule);
  CheckProtege->SetEnabled(!LectureSeule);
  lignes_ = LignesDroitsAcces();
  PositionnerDrapeaux(lignes_, Items);
  BtnAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  BtnValider->SetCaption(TraduireCle(Salles && un ? "SupConstSuivant1" : "SupConstValider1"));
  BtnValider->SetEnabled(Salles && un);
  AfficherLignes();
}

void TFicheProtection::AfficherLignes() {
  const std::string proprietaire = ComboBoxProprietaire->GetText();
  TStrings* t = ListeUtilisateurs->Items();
  const Integer index = ListeUtilisateurs->ItemIndex();
  t->Clear();
  for (const TLigneDroitAcces& l : lignes_) {
    const bool estProprietaire = l.EstUtilisateur && !proprietaire.empty() && l.Nom == proprietaire;
    const TCocheAcces c = CocheAcces(l, changement_, resume_, !proprietaire.empty(), false, estProprietaire);
    const char* coche = c == TCocheAcces::Verte ? "v " : c == TCocheAcces::Grise ? "- " : "  ";
    t->Add(std::string(coche) + (l.EstUtilisateur ? "   " : "") + l.Nom);
  }
  if (index >= 0 && index < t->Count()) ListeUtilisateurs->SetItemIndex(index);
}

void TFicheProtection::ProtectionChange(TObject*) {
  if (LectureSeule) return;
  const TCheckBoxState e = CheckProtege->State();
  changement_ = e == cbGrayed                                           ? ChangementAucun
                : e == cbChecked                                         ? (resume_ == ResumeTousProteges ? ChangementAucun
                                                                                                          : ChangementProteger)
                : resume_ == ResumeAucunProtege                          ? ChangementAucun
                                                                         : ChangementDeproteger;
  BtnValider->SetEnabled(true);
  AfficherLignes();
}

void TFicheProtection::ListeUtilisateursClick(TObject*) {
  const Integer i = ListeUtilisateurs->ItemIndex();
  if (LectureSeule || i < 0 || i >= Integer(lignes_.size())) return;
  const std::string proprietaire = ComboBoxProprietaire->GetText();
  BasculerLigne(lignes_, i, changement_, resume_, !proprietaire.empty(), false,
                CheckProtege->State() != cbUnchecked);
  BtnValider->SetEnabled(true);
  AfficherLignes();
}

void TFicheProtection::BtnValiderClick(TObject*) {
  changements_.clear();
  const std::string proprietaire = ComboBoxProprietaire->GetText();
  for (const TItemProtege& item : Items)
    changements_.push_back(ChangementsItem(item, lignes_, changement_, proprietaire));
  SetModalResult(mrOk);
}

bool ModifierProtectionSelection(Byte genre) {
  if (ModeTravail == ModeConsultation) return false;
  const bool salles = genre == 0;
  std::vector<TItemSelection> items = salles ? SallesSelectionnees() : CoursSelectionnes();
  if (items.empty()) return false;
  bool lectureSeule = false;
  // The supervisor administers every base.
  if (!ConnecteEstSuperviseur() && !ConnecteEstAdministrateur()) {
    std::vector<TItemSelection> siens;
    for (const TItemSelection& s : items)
      if (s.Item.Proprietaire == CodeUtilisateurConnecte) siens.push_back(s);
    if (!siens.empty() && siens.size() < items.size()) {
      AfficherMessage(GenreInformation,
                      TraduireCle(salles ? "EcrProteModifierCertainesRessources" : "EcrProteModifierCertainsCours"),
                      TraduireCle("EcrProteModifierProtection"), MB_Ok);
      items = std::move(siens);
    } else {
      lectureSeule = siens.empty();
    }
  }
  std::vector<TChangementItem> changements;
  const bool valide = fiches_utilisateurs::AvecFicheSkinee<TFicheProtection>([&](TFicheProtection* f) {
    for (const TItemSelection& s : items) f->Items.push_back(s.Item);
    f->Salles = salles;
    f->LectureSeule = lectureSeule;
    const bool ok = f->ShowModal() == mrOk;
    if (ok) changements = f->Changements();
    return ok;
  });
  if (!valide) return false;
  for (std::size_t i = 0; i < changements.size() && i < items.size(); ++i) {
    if (salles)
      EcrireSalle(items[i].Numero, changements[i]);
    else
      EcrireCours(items[i].Numero, changements[i]);
  }
  RafraichirAffichageCourant(true, true, false, 0);
  return true;
}
