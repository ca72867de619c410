#include "screens/settings/users/FicheAffectationUtilisateurs.h"

#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/qt/Dialogs.h"
#include "screens/settings/users/EcranSelec.h"
#include "screens/settings/users/PasswordDlgSkinee.h"
#include "ui/skin/dialogs/FichesSimples.h"
#include "ui/skin/ServicesApplication.h"

namespace {

constexpr Integer LargeurClient = 824, HauteurClient = 518;

TListBox* Liste(TWinControl* parent, Integer x, Integer y, Integer l, Integer h) {
  auto* b = new TListBox(parent);
  b->SetParent(parent);
  b->SetBounds(x, y, l, h);
  return b;
}

// A users row: code, name, the password mask, then the two flags.
std::string TexteLigneUtilisateur(const TListeUtilisateursAdmin& liste, int i) {
  auto cellule = [&](TColonneUtilisateurs c, std::size_t largeur) {
    std::string t = liste.Texte(i, c);
    if (t.size() < largeur) t.append(largeur - t.size(), ' ');
    return t;
  };
  std::string t = cellule(TColonneUtilisateurs::Code, 6) + cellule(TColonneUtilisateurs::Nom, 34) +
                  cellule(TColonneUtilisateurs::MotDePasse, 10);
  t += liste.Coche(i, TColonneUtilisateurs::Administrateur) ? "[A] " : "    ";
  t += liste.Coche(i, TColonneUtilisateurs::Verrou) ? "[V]" : "";
  return t;
}

// The caption key of a category of rights (identities 0 to 6) and of each
// right (byte of the rights record).
const char* CleCategorie(int identite, Byte genre) {
  static const char* const cles[] = {"SupConstGeneralites", "SupConstMatières2", "SupConstEnseignants1",
                                     "SupConstDiplomespartiesétudiants", "SupConstSalles1", "SupConstCours1",
                                     "SupConstCursusModules"};
  if (identite == 3 && genre == GenreGroupeConsultation) return "SupConstDiplomes2";
  return identite >= 0 && identite < 7 ? cles[identite] : "";
}

const char* CleDroit(int octet) {
  static const char* const cles[NombreDroits] = {
      "SupConstActiverUsageExclusif", "", "SupConstReserverDesSallesEnCreantDesCours",
      "SupConstRechercherDesSallesPourLesCoursExistants", "SupConstGererLesSallesPourLesCoursProtégés",
      "SupConstConsulterLesEnseignants", "SupConstAccèderALeurOccupation", "SupConstConsulterLesCours",
      "SupConstConsulterLesServicesDesMatieres", "SupConstConsulterLesServicesDesEnseignants",
      "SupConstConsulterLesServicesDesDiplômes", "SupConstConsulterLesServicesDesSalles", "SupConstCreerDesMatieres",
      "SupConstSupprimerDesMatieres", "SupConstModifierDesMatieres", "SupConstCreerDesEnseignants",
      "SupConstSupprimerDesEnseignants", "SupConstModifierDesEnseignants", "SupConstCreerDesDiplomes",
      "SupConstSupprimerDesDiplomes", "SupConstModifierDesDiplomes", "SupConstCreerDesTDEtOptions",
      "SupConstSupprimerDesTDEtOptions", "SupConstModifierDesTD", "SupConstCreerDesEtudiants",
      "SupConstSupprimerDesEtudiants", "SupConstModifierDesEtudiants", "SupconstCreerDesSalles",
      "SupConstSupprimerDesSalles", "SupConstModifierDesSalles", "SupConstCréerDesCours", "SupConstSupprimerDesCours",
      "SupConstModifierDesCours", "SupConstLancerPlacementAuto", "EcrListeProfilsUtilisateursRepartirSalles",
      "SupConstActiverServiceWeb", "SupConstVisualiserLaRéservationDesSalles",
      "EcrListeProfilsUtilisateursEnvoiMails", "SupConstCréerDesCursusModules", "SupConstSupprimerDesCursusModules",
      "SupConstModifierDesCursusModules", ""};
  return octet >= 0 && octet < NombreDroits ? cles[octet] : "";
}

}  // namespace

TFicheAffectationUtilisateurs::TFicheAffectationUtilisateurs(TComponent* owner)
    : TQSSkinFormArrondie(owner), liste_(ConnecteEstSuperviseur()) {
  fiches_simples::PreparerFiche(this, LargeurClient, HauteurClient, true);
  ControleOnglets = new TPageControl(this);
  ControleOnglets->SetParent(this);
  ControleOnglets->SetBounds(8, 8, LargeurClient - 16, HauteurClient - 56);
  auto page = [this] {
    auto* p = new TTabSheet(this);
    p->SetParent(ControleOnglets);
    p->SetPageControl(ControleOnglets);
    return p;
  };
  OngletListe = page();
  OngletProfils = page();
  OngletAffectations = page();
  const Integer hauteurPage = HauteurClient - 100;

  ListeUtilisateurs = Liste(OngletListe, 8, 8, 560, hauteurPage - 48);
  auto libelle = [this, hauteurPage](Integer x, Integer l) {
    auto* t = new TLabel(OngletListe);
    t->SetParent(OngletListe);
    t->SetTransparent(true);
    t->SetBounds(x, hauteurPage - 50, l, 15);
    return t;
  };
  auto saisie = [this, hauteurPage](Integer x, Integer l, Integer longueur) {
    auto* e = new TQSbsSkinEdit(OngletListe);
    e->SetParent(OngletListe);
    e->SetBounds(x, hauteurPage - 32, l, 20);
    e->SetMaxLength(longueur);
    return e;
  };
  LibelleCode = libelle(8, 80);
  SaisieCode = saisie(8, 80, LongueurMaxCodeUtilisateur);
  SaisieCode->SetCharCase(ecUpperCase);
  LibelleNom = libelle(100, 220);
  SaisieNom = saisie(100, 220, LongueurMaxNomUtilisateur);
  LibelleMotDePasse = libelle(332, 140);
  SaisieMotDePasse = saisie(332, 140, LongueurMaxMotDePasse);
  SaisieMotDePasse->SetPasswordChar('*');
  auto bouton = [this](Integer y) {
    auto* b = new TQSbsSkinButton(OngletListe);
    b->SetGroupeAlignementIndex(-1);
    b->SetParent(OngletListe);
    b->SetBounds(580, y, 220, 26);
    return b;
  };
  BtnRecupererPRS50 = bouton(8);
  BtnRecupererPRS40 = bouton(42);
  BtnAdministrateur = bouton(110);
  BtnVerrou = bouton(144);

  ListeProfils = Liste(OngletProfils, 8, 8, 400, hauteurPage - 56);
  SaisieProfil = new TQSbsSkinEdit(OngletProfils);
  SaisieProfil->SetParent(OngletProfils);
  SaisieProfil->SetBounds(8, hauteurPage - 32, 220, 20);
  SaisieProfil->SetMaxLength(32);
  auto boutonProfil = [this, hauteurPage](Integer x) {
    auto* b = new TQSbsSkinButton(OngletProfils);
    b->SetGroupeAlignementIndex(-1);
    b->SetParent(OngletProfils);
    b->SetBounds(x, hauteurPage - 36, 120, 26);
    return b;
  };
  BtnNouveauProfil = boutonProfil(240);
  BtnGenreProfil = boutonProfil(370);
  ListeCategorie = Liste(OngletProfils, 416, 8, 140, hauteurPage - 56);
  ListeDroits = new TCheckListBox(OngletProfils);
  ListeDroits->SetParent(OngletProfils);
  ListeDroits->SetBounds(564, 8, LargeurClient - 16 - 8 - 564, hauteurPage - 56);
  ListeProfilsUtilEtUtil = Liste(OngletAffectations, 8, 8, 300, hauteurPage - 16);

  BtnFermer = new TQSbsSkinButton(this);
  BtnFermer->SetGroupeAlignementIndex(-1);
  BtnFermer->SetParent(this);
  BtnFermer->SetBounds(LargeurClient - 96, HauteurClient - 38, 80, 26);
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->Cancel = true;

  SaisieCode->OnKeyPress = [this](TObject* s, char& k) { SaisieCodeKeyPress(s, k); };
  ListeUtilisateurs->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { ListeUtilisateursKeyDown(s, k, sh); };
  ListeUtilisateurs->OnClick = [this](TObject* s) { ListeUtilisateursClick(s); };
  ListeProfils->OnClick = [this](TObject* s) { ListeProfilsClick(s); };
  ListeProfils->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { ListeProfilsKeyDown(s, k, sh); };
  SaisieProfil->OnKeyPress = [this](TObject* s, char& k) { SaisieProfilKeyPress(s, k); };
  BtnNouveauProfil->OnClick = [this](TObject* s) { BtnNouveauProfilClick(s); };
  BtnGenreProfil->OnClick = [this](TObject* s) { BtnGenreProfilClick(s); };
  ListeCategorie->OnClick = [this](TObject* s) { ListeCategorieClick(s); };
  ListeDroits->OnClickCheck = [this](TObject* s) { ListeDroitsClickCheck(s); };
  SaisieNom->OnKeyPress = [this](TObject* s, char& k) { SaisieNomKeyPress(s, k); };
  SaisieMotDePasse->OnKeyPress = [this](TObject* s, char& k) { SaisieMotDePasseKeyPress(s, k); };
  BtnAdministrateur->OnClick = [this](TObject* s) { BtnAdministrateurClick(s); };
  BtnVerrou->OnClick = [this](TObject* s) { BtnVerrouClick(s); };
  BtnRecupererPRS50->OnClick = [this](TObject*) { BtnRecupererClick(false); };
  BtnRecupererPRS40->OnClick = [this](TObject*) { BtnRecupererClick(true); };
  ListeProfilsUtilEtUtil->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    ListeProfilsUtilEtUtilKeyDown(s, k, sh);
  };
  ListeProfilsUtilEtUtil->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
    ListeProfilsUtilEtUtilMouseDown(s, b, sh, x, y);
  };
  ListeProfilsUtilEtUtil->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
    ListeProfilsUtilEtUtilMouseUp(s, b, sh, x, y);
  };
  FormCreate(this);
}

void TFicheAffectationUtilisateurs::FormCreate(TObject*) {
  SetCaption(TraduireCle("SupConstGestion_des_utilisateurs3"));
  OngletListe->SetCaption(TraduireCle("EslPrincipalAfficherListeUtilisateurs"));
  OngletProfils->SetCaption(TraduireCle("SupConstProfils_dutilisation2"));
  OngletAffectations->SetCaption(
      TraduireCle("AdministrationUtilisateursEcrAdminUtilisateursAffectationUtilisateursProfils"));
  BtnRecupererPRS50->SetCaption(TraduireCle("ListeUtilisateursBtnRecupererPRS50"));
  BtnRecupererPRS40->SetCaption(TraduireCle("ListeUtilisateursBtnRecupererPRS40"));
  BtnFermer->SetCaption(TraduireCle("SupConstFermer"));
  LibelleCode->SetCaption(TraduireCle("EcrListeUtilisateursCode"));
  BtnNouveauProfil->SetCaption(TraduireCle("SupConstNouveau1"));
  BtnGenreProfil->SetCaption(TraduireCle("SupConstType1"));
  LibelleNom->SetCaption(TraduireCle("ListeUtilisateursSupConstNom"));
  LibelleMotDePasse->SetCaption(TraduireCle("EcrListeUtilisateursMotDePasse"));
  BtnAdministrateur->SetCaption(TraduireCle("ListeUtilisateursSupConstAdministrateurs"));
  BtnVerrou->SetCaption(TraduireCle("EcrListeUtilisateursHintVerrouillageMotDePasse"));
  // The import is the supervisor's alone (the data half refuses the others
  // too).
  BtnRecupererPRS50->SetEnabled(liste_.AdministrateurEstSuperviseur());
  BtnRecupererPRS40->SetEnabled(liste_.AdministrateurEstSuperviseur());
  ControleOnglets->SetActivePage(OngletListe);
  Actualiser();
}

void TFicheAffectationUtilisateurs::Actualiser() {
  liste_.Actualiser();
  TStrings* u = ListeUtilisateurs->Items();
  u->Clear();
  for (int i = 0; i < liste_.NombreLignes(); ++i) u->Add(TexteLigneUtilisateur(liste_, i));

  TStrings* p = ListeProfils->Items();
  p->Clear();
  profils_.clear();
  affectations_ = LignesAffectations(NumeroBaseCourante);
  TStrings* a = ListeProfilsUtilEtUtil->Items();
  a->Clear();
  for (const TLigneAffectation& l : affectations_) {
    if (l.EstProfil) {
      Byte genre = GenreGroupeModification;
      if (ChercherProfilParNumero(l.Numero)) genre = GroupesUtilisateurs->Genre;
      p->Add(l.Nom + "  (" + TexteGenreProfil(genre) + ")");
      profils_.push_back(l.Numero);
      a->Add(l.Nom);
    } else {
      a->Add("     " + l.Code + "     " + l.Nom);
    }
  }
}

void TFicheAffectationUtilisateurs::SaisieCodeKeyPress(TObject*, char& key) {
  if (key != '\r') return;
  key = 0;
  if (liste_.SaisirCode(LigneCreation, SaisieCode->Text())) SaisieCode->SetText("");
  Actualiser();
}

Cardinal TFicheAffectationUtilisateurs::UtilisateurSelectionne() const {
  const Integer i = ListeUtilisateurs->ItemIndex();
  return i >= 0 && i < liste_.NombreLignes() ? liste_.Lignes()[std::size_t(i)].Numero : 0;
}

void TFicheAffectationUtilisateurs::ReselectionnerUtilisateur(Cardinal numero) {
  const int i = numero ? liste_.LigneDe(numero) : -1;
  if (i >= 0) ListeUtilisateurs->SetItemIndex(i);
  ListeUtilisateursClick(ListeUtilisateurs);
}

Cardinal TFicheAffectationUtilisateurs::ProfilSelectionne() const {
  const Integer i = ListeProfils->ItemIndex();
  return i >= 0 && i < Integer(profils_.size()) ? profils_[std::size_t(i)] : 0;
}

void TFicheAffectationUtilisateurs::ReselectionnerProfil(Cardinal numero) {
  for (std::size_t i = 0; i < profils_.size(); ++i)
    if (profils_[i] == numero) ListeProfils->SetItemIndex(Integer(i));
  ListeProfilsClick(ListeProfils);
}

void TFicheAffectationUtilisateurs::ListeProfilsClick(TObject*) {
  const Cardinal numero = ProfilSelectionne();
  SaisieProfil->SetText(numero && ChercherProfilParNumero(numero) ? GroupesUtilisateurs->Nom.Texte() : std::string());
  AfficherCategories();
}

void TFicheAffectationUtilisateurs::AfficherCategories() {
  TStrings* t = ListeCategorie->Items();
  t->Clear();
  categories_.clear();
  const Cardinal numero = ProfilSelectionne();
  if (numero && ChercherProfilParNumero(numero)) {
    const Byte genre = GroupesUtilisateurs->Genre;
    categories_ = CategoriesDroits(genre);
    for (int c : categories_) t->Add(TraduireCle(CleCategorie(c, genre)));
    categorieMemorisee_ = CategorieSelonGenre(categorieMemorisee_, genre);
    for (std::size_t i = 0; i < categories_.size(); ++i)
      if (categories_[i] == categorieMemorisee_) ListeCategorie->SetItemIndex(Integer(i));
  }
  AfficherDroits();
}

void TFicheAffectationUtilisateurs::ListeCategorieClick(TObject*) {
  const Integer i = ListeCategorie->ItemIndex();
  if (i >= 0 && i < Integer(categories_.size())) categorieMemorisee_ = categories_[std::size_t(i)];
  AfficherDroits();
}

void TFicheAffectationUtilisateurs::AfficherDroits() {
  ListeDroits->Items()->Clear();
  droitsAffiches_.clear();
  const Cardinal numero = ProfilSelectionne();
  TypeDroitsUtilisateur droits{};
  if (!numero || ListeCategorie->ItemIndex() < 0 || !LireDroitsProfil(numero, droits) ||
      !ChercherProfilParNumero(numero))
    return;
  const Byte genre = GroupesUtilisateurs->Genre;
  const bool modifiables = DroitsProfilModifiables(liste_.AdministrateurEstSuperviseur());
  droitsAffiches_ = DroitsDeCategorie(categorieMemorisee_, genre);
  for (std::size_t i = 0; i < droitsAffiches_.size(); ++i) {
    const int octet = droitsAffiches_[i];
    ListeDroits->Items()->Add(" " + TraduireCle(CleDroit(octet)));
    ListeDroits->SetChecked(Integer(i), droits[std::size_t(octet)] != 0);
    ListeDroits->SetItemEnabled(Integer(i), CaseDroitActive(droits, octet, genre, modifiables));
  }
}

void TFicheAffectationUtilisateurs::ListeDroitsClickCheck(TObject*) {
  // The box clicked is the one that no longer shows its stored right.
  const Cardinal numero = ProfilSelectionne();
  TypeDroitsUtilisateur droits{};
  if (numero && LireDroitsProfil(numero, droits))
    for (std::size_t i = 0; i < droitsAffiches_.size(); ++i) {
      const int octet = droitsAffiches_[i];
      const bool coche = ListeDroits->Checked(Integer(i));
      if (coche != (droits[std::size_t(octet)] != 0)) {
        CocherDroitProfil(numero, octet, coche, liste_.AdministrateurEstSuperviseur());
        break;
      }
    }
  AfficherDroits();
}

void TFicheAffectationUtilisateurs::SaisieProfilKeyPress(TObject*, char& key) {
  if (key != '\r') return;
  key = 0;
  const Cardinal numero = ProfilSelectionne();
  if (!numero) return;
  RenommerProfil(numero, SaisieProfil->Text(), liste_.AdministrateurEstSuperviseur());
  Actualiser();
  ReselectionnerProfil(numero);
}

void TFicheAffectationUtilisateurs::BtnNouveauProfilClick(TObject*) {
  if (!CreerProfil(SaisieProfil->Text(), liste_.AdministrateurEstSuperviseur())) return;
  const Cardinal numero = GroupesUtilisateurs->Numero;
  Actualiser();
  ReselectionnerProfil(numero);
}

void TFicheAffectationUtilisateurs::BtnGenreProfilClick(TObject*) {
  const Cardinal numero = ProfilSelectionne();
  if (!numero) return;
  BasculerGenreProfil(numero, liste_.AdministrateurEstSuperviseur());
  Actualiser();
  ReselectionnerProfil(numero);
}

void TFicheAffectationUtilisateurs::ListeProfilsKeyDown(TObject*, Word& key, TShiftState) {
  const Cardinal numero = ProfilSelectionne();
  if (key != VK_DELETE || !numero) return;
  key = 0;
  SupprimerProfil(numero, liste_.AdministrateurEstSuperviseur());
  Actualiser();
  ListeProfilsClick(ListeProfils);
}

void TFicheAffectationUtilisateurs::ListeUtilisateursClick(TObject*) {
  const Integer i = ListeUtilisateurs->ItemIndex();
  SaisieNom->SetText(i >= 0 && i < liste_.NombreLignes() ? liste_.Lignes()[std::size_t(i)].Nom : std::string());
  SaisieMotDePasse->SetText("");
}

void TFicheAffectationUtilisateurs::SaisieNomKeyPress(TObject*, char& key) {
  if (key != '\r') return;
  key = 0;
  const Cardinal numero = UtilisateurSelectionne();
  if (!numero) return;
  liste_.SaisirNom(ListeUtilisateurs->ItemIndex(), SaisieNom->Text());
  Actualiser();
  ReselectionnerUtilisateur(numero);
}

void TFicheAffectationUtilisateurs::SaisieMotDePasseKeyPress(TObject*, char& key) {
  if (key != '\r') return;
  key = 0;
  const Cardinal numero = UtilisateurSelectionne();
  if (!numero) return;
  liste_.SaisirMotDePasse(ListeUtilisateurs->ItemIndex(), SaisieMotDePasse->Text());
  Actualiser();
  ReselectionnerUtilisateur(numero);
}

void TFicheAffectationUtilisateurs::BtnAdministrateurClick(TObject*) {
  const Cardinal numero = UtilisateurSelectionne();
  if (!numero) return;
  liste_.BasculerAdministrateur(ListeUtilisateurs->ItemIndex());
  Actualiser();
  ReselectionnerUtilisateur(numero);
}

void TFicheAffectationUtilisateurs::BtnVerrouClick(TObject*) {
  const Cardinal numero = UtilisateurSelectionne();
  if (!numero) return;
  liste_.BasculerVerrou(ListeUtilisateurs->ItemIndex());
  Actualiser();
  ReselectionnerUtilisateur(numero);
}

void TFicheAffectationUtilisateurs::ListeUtilisateursKeyDown(TObject*, Word& key, TShiftState) {
  if (key != VK_DELETE || ListeUtilisateurs->ItemIndex() < 0) return;
  key = 0;
  liste_.Supprimer(ListeUtilisateurs->ItemIndex());
  Actualiser();
}

void TFicheAffectationUtilisateurs::BtnRecupererClick(bool edition2006) {
  if (!liste_.AdministrateurEstSuperviseur()) return;
  TOpenDialog dialogue(this);
  dialogue.InitialDir = DossierImportUtilisateurs();
  dialogue.FileName = NomProposeImportUtilisateurs(edition2006);
  dialogue.Filter = FiltreImportUtilisateurs;
  dialogue.Title = TraduireCle("ListeUtilisateursRestaurationDroitsUtilisateur");
  if (!dialogue.Execute()) return;
  liste_.Importer(dialogue.FileName, edition2006);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilDeplacer(int depart, int arrivee) {
  if (depart == arrivee) {
    ListeProfilsUtilEtUtilCliquer(depart);
    return;
  }
  DeplacerAffectation(affectations_, depart, arrivee, NumeroBaseCourante);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilCliquer(int ligne) {
  if (ligne < 0 || ligne >= int(affectations_.size()) || !affectations_[std::size_t(ligne)].EstProfil) return;
  ChoisirUtilisateursAAffecter(ListeProfilsUtilEtUtil, affectations_[std::size_t(ligne)].Numero, NumeroBaseCourante);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilKeyDown(TObject*, Word& key, TShiftState) {
  const Integer i = ListeProfilsUtilEtUtil->ItemIndex();
  if (key != VK_DELETE || i < 0) return;
  key = 0;
  SupprimerLigneAffectation(affectations_, i, NumeroBaseCourante);
  Actualiser();
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilMouseDown(TObject*, TMouseButton, TShiftState, Integer x,
                                                                   Integer y) {
  ligneEnfoncee_ = ListeProfilsUtilEtUtil->ItemAtPos(TPoint{x, y}, true);
}

void TFicheAffectationUtilisateurs::ListeProfilsUtilEtUtilMouseUp(TObject*, TMouseButton, TShiftState, Integer x,
                                                                 Integer y) {
  const int arrivee = ListeProfilsUtilEtUtil->ItemAtPos(TPoint{x, y}, true);
  const int depart = ligneEnfoncee_;
  ligneEnfoncee_ = -1;
  if (depart >= 0 && arrivee >= 0) ListeProfilsUtilEtUtilDeplacer(depart, arrivee);
}

void OuvrirAdministrationUtilisateurs() {
  if (!DialogueConfirmerAdministrateur(NumeroBaseCourante)) return;
  fiches_simples::AvecFicheSkinee<TFicheAffectationUtilisateurs>(
      [](TFicheAffectationUtilisateurs* f) { f->ShowModal(); });
}
