#include "screens/settings/users/FicheProtection.h"

#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "screens/settings/users/FichesUtilisateurs.h"
#include "viewmodel/ChoixProprietaire.h"

namespace {

constexpr Integer LargeurClient = 158, HauteurClient = 360;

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
