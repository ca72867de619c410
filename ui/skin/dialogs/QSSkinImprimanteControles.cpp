// The print-settings panel's controls: described as tables and built once
// with the panel (the tabs and their pages made without a parent, which
// getting a parent gives them), then bound to the panel's handlers. The
// captions are the program's own until the dictionary's are read on
// loading (Traduire).
#include <array>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"

// The panel's tables, whose lines name its private controls.
template <>
struct TLignesFiche<TQSSkinImprimante> {
  // The side margins, then the client part in the program's font.
  static inline const TDescriptionControle kBords[] = {
      {kPanneau, {}, nullptr, 0, 0, 5, 0, nullptr, nullptr, 3, alLeft},
      {kPanneau, {}, nullptr, 0, 0, 5, 0, nullptr, nullptr, 3, alRight},
      {kPanneau, {}, nullptr, 0, 0, 0, 5, nullptr, nullptr, 3, alBottom},
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, client_, "client")), .Option = 3,
       .Aligne = alClient},
  };

  // What is printed; where it goes: the printer, the e-mail and the PDF
  // files, each format's block following (LignesBlocFormat).
  static inline const TDescriptionControle kDonneesEtSorties[] = {
      {.Genre = kGroupe,
       .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, groupeRessources_, "ressources")),
       .Parent = "client",
       .H = TQSSkinImprimante::HauteurRessources,
       .Texte = " Données à imprimer ",
       .Aligne = alTop},
      {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, RbSelection)), .Parent = "ressources", .X = 10,
       .L = 100, .H = 17, .Texte = "Sélection", .Option = 1},
      {kRadio, SansNom(Q_MEMBRE(TQSSkinImprimante, RbExtraction)), "ressources", 150, 0, 100, 17, nullptr, "Extraction", 1},
      {kRadio, SansNom(Q_MEMBRE(TQSSkinImprimante, RbTout)), "ressources", 300, 0, 100, 17, nullptr, "Tout", 1},
      {kLibelle, "LblDetailTitre", "ressources", 10, 20, 40, 0, nullptr, "Détail :", 3},
      {kLibelle, SansNom(Q_MEMBRE(TQSSkinImprimante, LblDetail)), "ressources", 50, 20, 345, 0, nullptr, nullptr, 3},

      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, groupeSortie_, "sortie")),
       .Parent = "client", .H = 125, .Option = 3, .Aligne = alTop},
      {.Genre = kPanneauArrondiSkin, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, bandeSortie_, "bandeSortie")),
       .Parent = "sortie", .H = 24, .Texte = "   Type de sortie : ", .Aligne = alTop},
      {kRadio, SansNom(Q_MEMBRE(TQSSkinImprimante, RbImprimante)), "bandeSortie", 90, 2, 75, 17, nullptr, "Imprimante", 2},
      {kRadio, SansNom(Q_MEMBRE(TQSSkinImprimante, RbEmail)), "bandeSortie", 170, 2, 55, 17, nullptr, "Email", 2},
      {kRadio, SansNom(Q_MEMBRE(TQSSkinImprimante, RbPDF)), "bandeSortie", 230, 2, 50, 17, nullptr, "PDF", 2},

      // The printer: its name, copies, format, black and white, and settings.
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, panneauImprimante_, "imprimante")),
       .Parent = "sortie", .H = 100, .Option = 3, .Aligne = alTop},
      {kLibelle, "LblNom", "imprimante", 10, 5, 0, 0, nullptr, "Nom : ", 1},
      {kLibelle, SansNom(Q_MEMBRE(TQSSkinImprimante, LblNomImprimante)), "imprimante", 45, 5, 200, 0, nullptr, "Aucune", 3},
      {kLibelle, "LblCopies", "imprimante", 10, 23, 0, 0, nullptr, "Nombre de copies :", 1},
      {kCombo, SansNom(Q_MEMBRE(TQSSkinImprimante, CbCopies)), "imprimante", 112, 21, 50, 17},  // after the whole label
      {kLibelle, "LblFormatImprimante", "imprimante", 10, 41, 0, 0, nullptr, "Format :", 1},
      {kLibelle, SansNom(Q_MEMBRE(TQSSkinImprimante, LblFormat)), "imprimante", 60, 41, 50, 0, nullptr, nullptr, 3},
      {kCase, SansNom(Q_MEMBRE(TQSSkinImprimante, ChkNoirEtBlanc)), "imprimante", 175, 21, 180, 17, nullptr, "Impression en noir et blanc"},
      {kBouton, SansNom(Q_MEMBRE(TQSSkinImprimante, BtnConfiguration)), "imprimante", 0, 10, 26, 26, nullptr, "..."},

      // The e-mail: the printable attachment, the preview in the body.
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, panneauEmail_, "email")), .Parent = "sortie",
       .H = 100, .Option = 3, .Aligne = alTop},
      {kCase, SansNom(Q_MEMBRE(TQSSkinImprimante, ChkVersionImprimable)), "email", 10, 5, 210, 17, nullptr, "Version imprimable en pièces jointe :"},
      {kPanneau, SansNom("typesDocument"), "email", 210, 5, 100, 17, nullptr, nullptr, 3},
      {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, rbMhtml_, "rbMhtml")),
       .Parent = "typesDocument", .L = 45, .H = 17, .Texte = "mhtml", .Option = 3},
      {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, rbPdfDoc_, "rbPdfDoc")),
       .Parent = "typesDocument", .X = 50, .L = 40, .H = 17, .Texte = "pdf", .Option = 3},
      {kCase, SansNom(Q_MEMBRE(TQSSkinImprimante, ChkApercuEmail)), "email", 10, 25, 250, 17, nullptr, "Aperçu (*.png) dans le corps du mail"},
      {kCase, SansNom(Q_MEMBRE(TQSSkinImprimante, ChkAjuster)), "email", 30, 45, 240, 17, nullptr,
       "Ajuster dans l'éditeur de mail du destinataire s'il le permet"},
  };

  // After the e-mail's format block: the PDF files (one per resource, the
  // folder opened).
  static inline const TDescriptionControle kSortiePDF[] = {
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, panneauPDF_, "pdf")), .Parent = "sortie",
       .H = 100, .Option = 3, .Aligne = alTop},
      {kCase, SansNom(Q_MEMBRE(TQSSkinImprimante, ChkUnDocumentParRessource)), "pdf", 10, 5, 250, 17, nullptr, "Un document *.pdf par ressource"},
      {kCase, SansNom(Q_MEMBRE(TQSSkinImprimante, ChkOuvertureDossier)), "pdf", 10, 25, 250, 17, nullptr,
       "ouvrir le dossier à 'issue de la génération"},
  };

  // After the PDF's format block: a space, the tabs and their pages (without
  // a parent until the panel has one), the page layout's font, orientation
  // and margins row, the header and footer, the columns' group, the buttons.
  static inline const TDescriptionControle kOngletsEtBoutons[] = {
      {kPanneau, {}, "client", 0, 0, 0, 10, nullptr, nullptr, 3, alTop},
      {kPages, SansNom(Q_MEMBRE(TQSSkinImprimante, Onglets)), kSansParent},
      {kOnglet, SansNom("Page0"), kSansParent, 0, 0, 0, 0, nullptr, "Mise en page"},
      {kPanneau, SansNom("PanneauPage0"), kSansParent, 0, 0, 0, 0, nullptr, nullptr, 3},
      {kOnglet, SansNom("Page1"), kSansParent, 0, 0, 0, 0, nullptr, "Contenu"},
      {kPanneau, SansNom("PanneauPage1"), kSansParent, 0, 0, 0, 0, nullptr, nullptr, 3},
      {kOnglet, SansNom("Page2"), kSansParent, 0, 0, 0, 0, nullptr, "Options"},
      {kPanneau, SansNom("PanneauPage2"), kSansParent, 0, 0, 0, 0, nullptr, nullptr, 3},
      {kOnglet, SansNom("Page3"), kSansParent, 0, 0, 0, 0, nullptr, "Autres Options"},
      {kPanneau, SansNom("PanneauPage3"), kSansParent, 0, 0, 0, 0, nullptr, nullptr, 3},
      {kOnglet, SansNom("Page4"), kSansParent, 0, 0, 0, 0, nullptr, "Paramètres e-mail"},
      {kPanneau, SansNom("PanneauPage4"), kSansParent, 0, 0, 0, 0, nullptr, nullptr, 3},

      // "Mise en page": the font, orientation and margins row.
      {.Genre = kPanneau,
       .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, rangeeMiseEnPage_, "rangeeMiseEnPage")),
       .Parent = "PanneauPage0",
       .H = TQSSkinImprimante::HauteurRangeeMiseEnPage,
       .Option = 3,
       .Aligne = alTop},
      {.Genre = kGroupe,
       .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, groupePolice_, "police")),
       .Parent = "rangeeMiseEnPage",
       .L = 210,
       .H = TQSSkinImprimante::HauteurRangeeMiseEnPage,
       .Texte = " Police ",
       .Aligne = alLeft},
      {kCombo, SansNom(Q_MEMBRE(TQSSkinImprimante, CbPolices)), "police", 10, 0, 160, 17},
      {kLibelle, "LblTaille", "police", 10, 25, 0, 0, nullptr, "Taille standard", 1},
      {kCombo, SansNom(Q_MEMBRE(TQSSkinImprimante, CbTailles)), "police", 125, 23, 45, 17},
      {kPanneau, SansNom("porteurOrientation"), "rangeeMiseEnPage", 0, 0, 120, 0, nullptr, nullptr, 3, alLeft},
      {.Genre = kGroupe,
       .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, groupeOrientation_, "orientation")),
       .Parent = "porteurOrientation",
       .H = TQSSkinImprimante::HauteurRangeeMiseEnPage,
       .Texte = " Orientation ",
       .Aligne = alClient},
      {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, rbPortrait_, "rbPortrait")),
       .Parent = "orientation", .X = 10, .L = 80, .H = 17, .Texte = "Portrait", .Option = 4},
      {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, rbPaysage_, "rbPaysage")),
       .Parent = "orientation", .X = 10, .Y = 20, .L = 80, .H = 17, .Texte = "Paysage", .Option = 4},
      {.Genre = kGroupe,
       .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, groupeMarges_, "marges")),
       .Parent = "rangeeMiseEnPage",
       .H = TQSSkinImprimante::HauteurRangeeMiseEnPage,
       .Texte = " Marges (cm) ",
       .Aligne = alClient},
      {kLibelle, SansNom("lblMarge0"), "marges", 76, 2, 0, 0, nullptr, "Gauche :", 1},
      {kSaisieSkin, SansNom("EdMarge0"), "marges", 122, 2, 33, 17, nullptr, "##,##"},
      {kLibelle, SansNom("lblMarge1"), "marges", 2, 2, 0, 0, nullptr, "Haut :", 1},
      {kSaisieSkin, SansNom("EdMarge1"), "marges", 38, 2, 33, 17, nullptr, "##,##"},
      {kLibelle, SansNom("lblMarge2"), "marges", 76, 22, 0, 0, nullptr, "Droite :", 1},
      {kSaisieSkin, SansNom("EdMarge2"), "marges", 122, 22, 33, 17, nullptr, "##,##"},
      {kLibelle, SansNom("lblMarge3"), "marges", 2, 22, 0, 0, nullptr, "Bas :", 1},
      {kSaisieSkin, SansNom("EdMarge3"), "marges", 38, 22, 33, 17, nullptr, "##,##"},

      // The header and footer: what each shows and their texts.
      {.Genre = kGroupe,
       .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, groupeEntete_, "entete")),
       .Parent = "PanneauPage0",
       .H = TQSSkinImprimante::HauteurEntete,
       .Texte = " Entête et pied de page ",
       .Aligne = alTop},
      {kLibelle, "LblEntete", "entete", 8, 2, 0, 0, nullptr, "Entête :", 1},
      {kLibelle, "LblTitrePage", "entete", 8, 24, 0, 0, nullptr, "Titre de page :", 1},
      {kLibelle, "LblPied", "entete", 8, 46, 0, 0, nullptr, "Pied de page :", 1},
      {.Genre = kCase, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, chkDate_, "chkDate")), .Parent = "entete",
       .X = 80, .Y = 2, .L = 100, .H = 17, .Texte = "Date et heure"},
      {.Genre = kCase, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, chkNumPage_, "chkNumPage")), .Parent = "entete",
       .X = 180, .Y = 2, .L = 100, .H = 17, .Texte = "Numéro de page"},
      {.Genre = kCase, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, chkEtablissement_, "chkEtablissement")),
       .Parent = "entete", .X = 290, .Y = 2, .L = 155, .H = 17, .Texte = "Nom de l'établissement"},
      {.Genre = kCase, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, chkEntete_, "chkEntete")), .Parent = "entete",
       .X = 80, .Y = 22, .L = 15, .H = 17},
      {.Genre = kCase, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, chkPied_, "chkPied")), .Parent = "entete",
       .X = 80, .Y = 44, .L = 15, .H = 17},
      {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, edEntete_, "edEntete")),
       .Parent = "entete", .X = 97, .Y = 23, .L = 400, .H = 17, .Option = 250},
      {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, edPied_, "edPied")), .Parent = "entete",
       .X = 97, .Y = 45, .L = 400, .H = 17, .Option = 250},

      // "Contenu": the columns group (the screen puts its column chooser in it).
      {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, groupeColonnes_, "colonnes")),
       .Parent = "PanneauPage1", .H = 190, .Texte = " Personnalisation des colonnes ", .Aligne = alTop},

      // The buttons, placed by Disposer.
      {kPanneau, {}, "client", 0, 0, 0, 5, nullptr, nullptr, 3, alBottom},
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, barreBoutons_, "barreBoutons")),
       .Parent = "client", .H = 25, .Option = 3, .Aligne = alBottom},
      {kBouton, SansNom(Q_MEMBRE(TQSSkinImprimante, BtnApercu)), "barreBoutons", 0, 0, 75, 25, nullptr, "Aperçu"},
      {kBouton, SansNom(Q_MEMBRE(TQSSkinImprimante, BtnImprimer)), "barreBoutons", 0, 0, 75, 25, nullptr, "Imprimer"},
      {kBouton, SansNom(Q_MEMBRE(TQSSkinImprimante, BtnFermer)), "barreBoutons", 0, 0, 75, 25, nullptr, "Fermer"},
  };

};

namespace {

// The names of a format block's controls, the e-mail's (target 2) then the
// PDF's (3): its title, its panel, the four formats, each side's label,
// entry and unit.
constexpr const char* kBlocs[2][12] = {
    {"FormatEmail", "BlocEmail", "A5Email", "A4Email", "A3Email", "PersoEmail", "LEmail", "LargeurEmail",
     "UniteLEmail", "HEmail", "HauteurEmail", "UniteHEmail"},
    {"FormatPDF", "BlocPDF", "A5PDF", "A4PDF", "A3PDF", "PersoPDF", "LPDF", "LargeurPDF", "UniteLPDF", "HPDF",
     "HauteurPDF", "UniteHPDF"}};

// A target's image format in its output panel: the title, then in its
// panel the formats A5, A4, A3 and custom, and the custom width's and
// height's entries with their units.
std::array<TDescriptionControle, 12> LignesBlocFormat(const char* parent, Integer cible) {
  const char* const* n = kBlocs[cible == 2 ? 0 : 1];
  const Integer groupe = 10 + cible;
  return {{
      {kLibelle, SansNom(n[0]), parent, 345, 5, 150, 15, nullptr, "Format :", 4},
      {kPanneau, SansNom(n[1]), parent, 350, 20, 220, 80, nullptr, nullptr, 3},
      {kRadio, SansNom(n[2]), n[1], 0, 0, 30, 17, nullptr, "A5", groupe},
      {kRadio, SansNom(n[3]), n[1], 0, 20, 30, 17, nullptr, "A4", groupe},
      {kRadio, SansNom(n[4]), n[1], 0, 40, 30, 17, nullptr, "A3", groupe},
      {kRadio, SansNom(n[5]), n[1], 40, 0, 100, 17, nullptr, "Personnalisé", groupe},
      {kLibelle, SansNom(n[6]), n[1], 55, 22, 18, 15, nullptr, "L :", 4},
      {kSaisieSkin, SansNom(n[7]), n[1], 75, 20, 50, 17},
      {kCombo, SansNom(n[8]), n[1], 130, 20, 45, 17},
      {kLibelle, SansNom(n[9]), n[1], 55, 42, 18, 15, nullptr, "H :", 4},
      {kSaisieSkin, SansNom(n[10]), n[1], 75, 40, 50, 17},
      {kCombo, SansNom(n[11]), n[1], 130, 40, 45, 17},
  }};
}

}  // namespace

void TQSSkinImprimante::Construire() {
  using TLignes = TLignesFiche<TQSSkinImprimante>;
  controles_.Construire(TLignes::kBords);
  client_->Font()->SetName("Arial");
  client_->Font()->SetSize(8);
  controles_.Construire(TLignes::kDonneesEtSorties);
  controles_.Construire(LignesBlocFormat("email", 2));
  controles_.Construire(TLignes::kSortiePDF);
  controles_.Construire(LignesBlocFormat("pdf", 3));
  controles_.Construire(TLignes::kOngletsEtBoutons);

  for (auto [bloc, noms] : {std::pair{&blocEmail_, kBlocs[0]}, std::pair{&blocPDF_, kBlocs[1]}}) {
    controles_.Lier(bloc->Etiquettes[0], noms[0]);
    controles_.Lier(bloc->Panneau, noms[1]);
    for (std::size_t i = 0; i < 4; ++i) controles_.Lier(bloc->Formats[i], noms[2 + i]);
    controles_.Lier(bloc->Etiquettes[1], noms[6]);
    controles_.Lier(bloc->Largeur, noms[7]);
    controles_.Lier(bloc->UniteL, noms[8]);
    controles_.Lier(bloc->Etiquettes[2], noms[9]);
    controles_.Lier(bloc->Hauteur, noms[10]);
    controles_.Lier(bloc->UniteH, noms[11]);
  }
  const char* const pages[5] = {"Page0", "Page1", "Page2", "Page3", "Page4"};
  const char* const panneaux[5] = {"PanneauPage0", "PanneauPage1", "PanneauPage2", "PanneauPage3", "PanneauPage4"};
  for (std::size_t i = 0; i < 5; ++i) {
    controles_.Lier(Pages[i], pages[i]);
    controles_.Lier(panneauxPages_[i], panneaux[i]);
  }
  const char* const etiquettes[4] = {"lblMarge0", "lblMarge1", "lblMarge2", "lblMarge3"};
  const char* const marges[4] = {"EdMarge0", "EdMarge1", "EdMarge2", "EdMarge3"};
  for (std::size_t i = 0; i < 4; ++i) {
    controles_.Lier(lblMarges_[i], etiquettes[i]);
    controles_.Lier(EdMarges[i], marges[i]);
  }

  // What the lines do not say.
  groupeRessources_->SetBorderWidth(3);
  groupeSortie_->SetBorderWidth(3);
  for (TPanel* p : panneauxPages_) p->SetBorderWidth(5);
  controles_.Controle("LblDetailTitre")->SetVisible(false);
  LblDetail->SetVisible(false);
  bandeSortie_->SetAlignment(taLeftJustify);
  bandeSortie_->Arrondi()->SetCoinsArrondis(TCoinsArrondis{akBasGauche, akHautDroit, akBasDroit});
  LblFormat->Font()->SetStyle(TFontStyles{fsBold});
  BtnConfiguration->SetHint("Configuration");
  BtnConfiguration->SetShowHint(true);
  RbSelection->SetChecked(true);
  RbImprimante->SetChecked(true);
  rbPortrait_->SetChecked(true);
  LierGestionnaires();
}

void TQSSkinImprimante::LierGestionnaires() {
  client_->OnResize = [this](TObject*) { Disposer(); };
  barreBoutons_->OnResize = [this](TObject*) { Disposer(); };
  RbSelection->OnClick = [this](TObject*) { CliquerRessource(1); };
  RbExtraction->OnClick = [this](TObject*) { CliquerRessource(2); };
  RbTout->OnClick = [this](TObject*) { CliquerRessource(3); };
  RbImprimante->OnClick = [this](TObject*) { DefinirCible(1); };
  RbEmail->OnClick = [this](TObject*) { DefinirCible(2); };
  RbPDF->OnClick = [this](TObject*) { DefinirCible(3); };
  CbCopies->OnChange = [this](TObject*) {
    options_.CibleImprimante.Copies = CbCopies->ItemIndex() + 1;
    if (Etat) Etat->PrinterSettings.Copies = CbCopies->ItemIndex() + 1;
  };
  ChkNoirEtBlanc->OnClick = [this](TObject*) {
    options_.CibleImprimante.NoirEtBlanc = ChkNoirEtBlanc->Checked();
    if (Etat) Etat->Couleur = !ChkNoirEtBlanc->Checked();
    if (NoirEtBlancOnClickButton) Garde([this] { NoirEtBlancOnClickButton(ChkNoirEtBlanc); });
  };
  BtnConfiguration->OnClick = [this](TObject*) { ConfigurerImprimante(); };
  ChkVersionImprimable->OnClick = [this](TObject*) { CliquerVersionImprimable(ChkVersionImprimable->Checked()); };
  rbMhtml_->OnClick = [this](TObject*) { options_.CibleEmail.TypeDocument = DocumentMhtml; };
  rbPdfDoc_->OnClick = [this](TObject*) { options_.CibleEmail.TypeDocument = DocumentPdf; };
  ChkApercuEmail->OnClick = [this](TObject*) { CliquerApercuEmail(ChkApercuEmail->Checked()); };
  ChkAjuster->OnClick = [this](TObject*) { options_.CibleEmail.AjusterDansEditeur = ChkAjuster->Checked(); };
  for (auto [b, cible] : {std::pair{&blocEmail_, Integer(2)}, std::pair{&blocPDF_, Integer(3)}}) {
    for (Integer i = 0; i < 4; ++i)
      b->Formats[std::size_t(i)]->OnClick = [this, cible, i](TObject*) { ChoisirFormatRendu(cible, i); };
    for (TQSbsSkinEdit* ed : {b->Largeur, b->Hauteur})
      ed->OnExit = [this, cible, ed, largeur = ed == b->Largeur](TObject*) {
        SaisirTailleRendu(cible, largeur, ed->Text());
      };
    for (TQSbsSkinComboBox* u : {b->UniteL, b->UniteH})
      u->OnChange = [this, cible, u](TObject*) { ChoisirUniteRendu(cible, u->ItemIndex()); };
  }
  ChkUnDocumentParRessource->OnClick = [this](TObject*) {
    options_.CiblePDF.UnDocumentParRessource = ChkUnDocumentParRessource->Checked();
  };
  ChkOuvertureDossier->OnClick = [this](TObject*) {
    options_.CiblePDF.OuvertureDossier = ChkOuvertureDossier->Checked();
    if (Etat) Etat->OuvrirDossierApresPDF = ChkOuvertureDossier->Checked();
  };
  CbPolices->OnChange = [this](TObject*) { ChoisirPolice(CbPolices->GetText()); };
  CbTailles->OnChange = [this](TObject*) { ChoisirTaillePolice(CbTailles->ItemIndex()); };
  rbPortrait_->OnClick = [this](TObject*) {
    SetSelectionPortrait(true);
    if (PortraitOnClickButton) Garde([this] { PortraitOnClickButton(this); });
  };
  rbPaysage_->OnClick = [this](TObject*) {
    SetSelectionPortrait(false);
    if (PaysageOnClickButton) Garde([this] { PaysageOnClickButton(this); });
  };
  for (Integer i = 0; i < 4; ++i)
    EdMarges[std::size_t(i)]->OnExit = [this, i](TObject*) { SaisirMarge(i, EdMarges[std::size_t(i)]->Text()); };
  chkDate_->OnClick = [this](TObject*) { SetDateAffichage(chkDate_->Checked()); };
  chkNumPage_->OnClick = [this](TObject*) { SetNumeroPageAffichage(chkNumPage_->Checked()); };
  chkEtablissement_->OnClick = [this](TObject*) { SetEtablissementAffichage(chkEtablissement_->Checked()); };
  chkEntete_->OnClick = [this](TObject*) { SetEnteteAffichage(chkEntete_->Checked()); };
  chkPied_->OnClick = [this](TObject*) { SetPiedAffichage(chkPied_->Checked()); };
  edEntete_->OnChange = [this](TObject*) {
    options_.TexteEntete = edEntete_->Text();
    if (Etat) Etat->TitrePage = edEntete_->Text();
  };
  edPied_->OnChange = [this](TObject*) {
    options_.TextePied = edPied_->Text();
    if (Etat) Etat->TextePied = edPied_->Text();
  };
  BtnApercu->OnClick = [this](TObject*) { Cliquer(1); };
  BtnImprimer->OnClick = [this](TObject*) { Cliquer(2); };
  BtnFermer->OnClick = [this](TObject*) { Cliquer(3); };
}
