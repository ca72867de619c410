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
#include "ui/skin/dialogs/VueImprimante.h"

// The panel's tables, whose lines name its private controls.
template <>
struct TLignesFiche<TQSSkinImprimante> {
  // The side margins, then the client part in the program's font.
  static inline const TDescriptionControle kBords[] = {
      {.Genre = kPanneau, .L = 5, .Option = 3, .Aligne = alLeft},
      {.Genre = kPanneau, .L = 5, .Option = 3, .Aligne = alRight},
      {.Genre = kPanneau, .H = 5, .Option = 3, .Aligne = alBottom},
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, client_, "client")), .Option = 3,
       .Aligne = alClient},
  };

  // What is printed; where it goes: the printer, the e-mail and the PDF
  // files, each format's block following (LignesBlocFormat).
  static inline const TDescriptionControle kDonneesEtSorties[] = {
      {.Genre = kGroupe,
       .Nom = SansNom(Q_LIE_MEMBRE_NOMME(TVueImprimante, TQSSkinImprimante, groupeRessources_, "ressources")),
       .Parent = "client",
       .H = TQSSkinImprimante::HauteurRessources,
       .Texte = " Données à imprimer ",
       .Aligne = alTop},
      {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, RbSelection)), .Parent = "ressources", .X = 10,
       .L = 100, .H = 17, .Texte = "Sélection", .Option = 1},
      {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, RbExtraction)), .Parent = "ressources", .X = 150,
       .L = 100, .H = 17, .Texte = "Extraction", .Option = 1},
      {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, RbTout)), .Parent = "ressources", .X = 300,
       .L = 100, .H = 17, .Texte = "Tout", .Option = 1},
      {.Genre = kLibelle, .Nom = "LblDetailTitre", .Parent = "ressources", .X = 10, .Y = 20, .L = 40,
       .Texte = "Détail :", .Option = 3},
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, LblDetail)), .Parent = "ressources", .X = 50,
       .Y = 20, .L = 345, .Option = 3},

      {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE_NOMME(TVueImprimante, TQSSkinImprimante, groupeSortie_, "sortie")),
       .Parent = "client", .H = 125, .Option = 3, .Aligne = alTop},
      {.Genre = kPanneauArrondiSkin, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, bandeSortie_, "bandeSortie")),
       .Parent = "sortie", .H = 24, .Texte = "   Type de sortie : ", .Aligne = alTop},
      {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, RbImprimante)), .Parent = "bandeSortie", .X = 90,
       .Y = 2, .L = 75, .H = 17, .Texte = "Imprimante", .Option = 2},
      {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, RbEmail)), .Parent = "bandeSortie", .X = 170,
       .Y = 2, .L = 55, .H = 17, .Texte = "Email", .Option = 2},
      {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, RbPDF)), .Parent = "bandeSortie", .X = 230, .Y = 2,
       .L = 50, .H = 17, .Texte = "PDF", .Option = 2},

      // The printer: its name, copies, format, black and white, and settings.
      {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE_NOMME(TVueImprimante, TQSSkinImprimante, panneauImprimante_, "imprimante")),
       .Parent = "sortie", .H = 100, .Option = 3, .Aligne = alTop},
      {.Genre = kLibelle, .Nom = "LblNom", .Parent = "imprimante", .X = 10, .Y = 5, .Texte = "Nom : ", .Option = 1},
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, LblNomImprimante)), .Parent = "imprimante",
       .X = 45, .Y = 5, .L = 200, .Texte = "Aucune", .Option = 3},
      {.Genre = kLibelle, .Nom = "LblCopies", .Parent = "imprimante", .X = 10, .Y = 23, .Texte = "Nombre de copies :",
       .Option = 1},
      {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, CbCopies)), .Parent = "imprimante", .X = 112,
       .Y = 21, .L = 50, .H = 17},  // after the whole label
      {.Genre = kLibelle, .Nom = "LblFormatImprimante", .Parent = "imprimante", .X = 10, .Y = 41, .Texte = "Format :",
       .Option = 1},
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, LblFormat)), .Parent = "imprimante", .X = 60,
       .Y = 41, .L = 50, .Option = 3},
      {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, ChkNoirEtBlanc)), .Parent = "imprimante", .X = 175,
       .Y = 21, .L = 180, .H = 17, .Texte = "Impression en noir et blanc"},
      {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, BtnConfiguration)), .Parent = "imprimante",
       .Y = 10, .L = 26, .H = 26, .Texte = "..."},

      // The e-mail: the printable attachment, the preview in the body.
      {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE_NOMME(TVueImprimante, TQSSkinImprimante, panneauEmail_, "email")), .Parent = "sortie",
       .H = 100, .Option = 3, .Aligne = alTop},
      {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, ChkVersionImprimable)), .Parent = "email", .X = 10,
       .Y = 5, .L = 210, .H = 17, .Texte = "Version imprimable en pièces jointe :"},
      {.Genre = kPanneau, .Nom = SansNom("typesDocument"), .Parent = "email", .X = 210, .Y = 5, .L = 100, .H = 17,
       .Option = 3},
      {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE_NOMME(TVueImprimante, TQSSkinImprimante, rbMhtml_, "rbMhtml")),
       .Parent = "typesDocument", .L = 45, .H = 17, .Texte = "mhtml", .Option = 3},
      {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE_NOMME(TVueImprimante, TQSSkinImprimante, rbPdfDoc_, "rbPdfDoc")),
       .Parent = "typesDocument", .X = 50, .L = 40, .H = 17, .Texte = "pdf", .Option = 3},
      {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, ChkApercuEmail)), .Parent = "email", .X = 10,
       .Y = 25, .L = 250, .H = 17, .Texte = "Aperçu (*.png) dans le corps du mail"},
      {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, ChkAjuster)), .Parent = "email", .X = 30, .Y = 45,
       .L = 240, .H = 17, .Texte = "Ajuster dans l'éditeur de mail du destinataire s'il le permet"},
  };

  // After the e-mail's format block: the PDF files (one per resource, the
  // folder opened).
  static inline const TDescriptionControle kSortiePDF[] = {
      {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE_NOMME(TVueImprimante, TQSSkinImprimante, panneauPDF_, "pdf")), .Parent = "sortie",
       .H = 100, .Option = 3, .Aligne = alTop},
      {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, ChkUnDocumentParRessource)), .Parent = "pdf",
       .X = 10, .Y = 5, .L = 250, .H = 17, .Texte = "Un document *.pdf par ressource"},
      {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, ChkOuvertureDossier)), .Parent = "pdf", .X = 10,
       .Y = 25, .L = 250, .H = 17, .Texte = "ouvrir le dossier à 'issue de la génération"},
  };

  // After the PDF's format block: a space, the tabs and their pages (without
  // a parent until the panel has one), the page layout's font, orientation
  // and margins row, the header and footer, the columns' group, the buttons.
  static inline const TDescriptionControle kOngletsEtBoutons[] = {
      {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE_NOMME(TVueImprimante, TQSSkinImprimante, espace_, "espace")),
       .Parent = "client", .H = 10, .Option = 3, .Aligne = alTop},
      {.Genre = kPages, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, Onglets)), .Parent = kSansParent},
      {.Genre = kOnglet, .Nom = SansNom("Page0"), .Parent = kSansParent, .Texte = "Mise en page"},
      {.Genre = kPanneau, .Nom = SansNom("PanneauPage0"), .Parent = kSansParent, .Option = 3},
      {.Genre = kOnglet, .Nom = SansNom("Page1"), .Parent = kSansParent, .Texte = "Contenu"},
      {.Genre = kPanneau, .Nom = SansNom("PanneauPage1"), .Parent = kSansParent, .Option = 3},
      {.Genre = kOnglet, .Nom = SansNom("Page2"), .Parent = kSansParent, .Texte = "Options"},
      {.Genre = kPanneau, .Nom = SansNom("PanneauPage2"), .Parent = kSansParent, .Option = 3},
      {.Genre = kOnglet, .Nom = SansNom("Page3"), .Parent = kSansParent, .Texte = "Autres Options"},
      {.Genre = kPanneau, .Nom = SansNom("PanneauPage3"), .Parent = kSansParent, .Option = 3},
      {.Genre = kOnglet, .Nom = SansNom("Page4"), .Parent = kSansParent, .Texte = "Paramètres e-mail"},
      {.Genre = kPanneau, .Nom = SansNom("PanneauPage4"), .Parent = kSansParent, .Option = 3},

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
      {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, CbPolices)), .Parent = "police", .X = 10, .L = 160,
       .H = 17},
      {.Genre = kLibelle, .Nom = "LblTaille", .Parent = "police", .X = 10, .Y = 25, .Texte = "Taille standard",
       .Option = 1},
      {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, CbTailles)), .Parent = "police", .X = 125, .Y = 23,
       .L = 45, .H = 17},
      {.Genre = kPanneau, .Nom = SansNom("porteurOrientation"), .Parent = "rangeeMiseEnPage", .L = 120, .Option = 3,
       .Aligne = alLeft},
      {.Genre = kGroupe,
       .Nom = SansNom(Q_LIE_MEMBRE_NOMME(TVueImprimante, TQSSkinImprimante, groupeOrientation_, "orientation")),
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
      {.Genre = kLibelle, .Nom = SansNom("lblMarge0"), .Parent = "marges", .X = 76, .Y = 2, .Texte = "Gauche :",
       .Option = 1},
      {.Genre = kSaisieSkin, .Nom = SansNom("EdMarge0"), .Parent = "marges", .X = 122, .Y = 2, .L = 33, .H = 17,
       .Texte = "##,##"},
      {.Genre = kLibelle, .Nom = SansNom("lblMarge1"), .Parent = "marges", .X = 2, .Y = 2, .Texte = "Haut :",
       .Option = 1},
      {.Genre = kSaisieSkin, .Nom = SansNom("EdMarge1"), .Parent = "marges", .X = 38, .Y = 2, .L = 33, .H = 17,
       .Texte = "##,##"},
      {.Genre = kLibelle, .Nom = SansNom("lblMarge2"), .Parent = "marges", .X = 76, .Y = 22, .Texte = "Droite :",
       .Option = 1},
      {.Genre = kSaisieSkin, .Nom = SansNom("EdMarge2"), .Parent = "marges", .X = 122, .Y = 22, .L = 33, .H = 17,
       .Texte = "##,##"},
      {.Genre = kLibelle, .Nom = SansNom("lblMarge3"), .Parent = "marges", .X = 2, .Y = 22, .Texte = "Bas :",
       .Option = 1},
      {.Genre = kSaisieSkin, .Nom = SansNom("EdMarge3"), .Parent = "marges", .X = 38, .Y = 22, .L = 33, .H = 17,
       .Texte = "##,##"},

      // The header and footer: what each shows and their texts.
      {.Genre = kGroupe,
       .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, groupeEntete_, "entete")),
       .Parent = "PanneauPage0",
       .H = TQSSkinImprimante::HauteurEntete,
       .Texte = " Entête et pied de page ",
       .Aligne = alTop},
      {.Genre = kLibelle, .Nom = "LblEntete", .Parent = "entete", .X = 8, .Y = 2, .Texte = "Entête :", .Option = 1},
      {.Genre = kLibelle, .Nom = "LblTitrePage", .Parent = "entete", .X = 8, .Y = 24, .Texte = "Titre de page :",
       .Option = 1},
      {.Genre = kLibelle, .Nom = "LblPied", .Parent = "entete", .X = 8, .Y = 46, .Texte = "Pied de page :",
       .Option = 1},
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
      {.Genre = kPanneau, .Parent = "client", .H = 5, .Option = 3, .Aligne = alBottom},
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE_NOMME(TQSSkinImprimante, barreBoutons_, "barreBoutons")),
       .Parent = "client", .H = 25, .Option = 3, .Aligne = alBottom},
      {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, BtnApercu)), .Parent = "barreBoutons", .L = 75,
       .H = 25, .Texte = "Aperçu"},
      {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueImprimante, TQSSkinImprimante, BtnImprimer)), .Parent = "barreBoutons", .L = 75,
       .H = 25, .Texte = "Imprimer"},
      {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TQSSkinImprimante, BtnFermer)), .Parent = "barreBoutons", .L = 75,
       .H = 25, .Texte = "Fermer"},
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
  // Target 2 takes the e-mail's row of names and any other value the PDF's, so
  // LignesBlocFormat("pdf", 3) builds "FormatPDF", "BlocPDF" and so on. Both callers give 2 or 3.
  const char* const* n = kBlocs[cible == 2 ? 0 : 1];
  // The block's four format radios share one Option number: 12 for the e-mail and 13 for the PDF.
  // These stay clear of 1 to 4, which the radios of the fixed tables use for the data, the output,
  // the document type and the orientation.
  const Integer groupe = 10 + cible;
  // The twelve lines follow the order of kBlocs, and the block's panel n[1] comes before the lines
  // that name it as parent. Only the title and that panel go straight into the output panel. The
  // title ends at 5 + 15 = 20, where the panel starts, and the panel ends at 20 + 80 = 100, the
  // full height of the "email" and "pdf" panels; a taller block needs those raised too.
  return {{
      {.Genre = kLibelle, .Nom = SansNom(n[0]), .Parent = parent, .X = 345, .Y = 5, .L = 150, .H = 15,
       .Texte = "Format :", .Option = 4},
      {.Genre = kPanneau, .Nom = SansNom(n[1]), .Parent = parent, .X = 350, .Y = 20, .L = 220, .H = 80, .Option = 3},
      {.Genre = kRadio, .Nom = SansNom(n[2]), .Parent = n[1], .L = 30, .H = 17, .Texte = "A5", .Option = groupe},
      {.Genre = kRadio, .Nom = SansNom(n[3]), .Parent = n[1], .Y = 20, .L = 30, .H = 17, .Texte = "A4",
       .Option = groupe},
      {.Genre = kRadio, .Nom = SansNom(n[4]), .Parent = n[1], .Y = 40, .L = 30, .H = 17, .Texte = "A3",
       .Option = groupe},
      {.Genre = kRadio, .Nom = SansNom(n[5]), .Parent = n[1], .X = 40, .L = 100, .H = 17, .Texte = "Personnalisé",
       .Option = groupe},
      {.Genre = kLibelle, .Nom = SansNom(n[6]), .Parent = n[1], .X = 55, .Y = 22, .L = 18, .H = 15, .Texte = "L :",
       .Option = 4},
      {.Genre = kSaisieSkin, .Nom = SansNom(n[7]), .Parent = n[1], .X = 75, .Y = 20, .L = 50, .H = 17},
      {.Genre = kCombo, .Nom = SansNom(n[8]), .Parent = n[1], .X = 130, .Y = 20, .L = 45, .H = 17},
      {.Genre = kLibelle, .Nom = SansNom(n[9]), .Parent = n[1], .X = 55, .Y = 42, .L = 18, .H = 15, .Texte = "H :",
       .Option = 4},
      {.Genre = kSaisieSkin, .Nom = SansNom(n[10]), .Parent = n[1], .X = 75, .Y = 40, .L = 50, .H = 17},
      {.Genre = kCombo, .Nom = SansNom(n[11]), .Parent = n[1], .X = 130, .Y = 40, .L = 45, .H = 17},
  }};
}

}  // namespace

// Works in four steps whose order matters: build the controls table by table, bind the ones whose
// names come from arrays rather than from a member, set what a table line cannot express, then
// connect the handlers. The later steps dereference pointers that the earlier ones fill, so a
// control must be built and bound before it is used here.
void TQSSkinImprimante::Construire() {
  using TLignes = TLignesFiche<TQSSkinImprimante>;
  // Goes first because it creates client_, used on the next line, and because the later tables
  // name "client" as a parent.
  controles_.Construire(TLignes::kBords);
  // Set while client_ is still empty, so the controls built into it afterwards find a parent that
  // already has this font.
  client_->Font()->SetName("Arial");
  client_->Font()->SetSize(8);
  // Creates the "sortie" panel and, within it, "email", which the next call needs as the parent of
  // its format block.
  controles_.Construire(TLignes::kDonneesEtSorties);
  // The array is a temporary that lives until this call returns. Its name pointers lead to kBlocs
  // and to literals, which last for the whole program, so names kept by pointer would stay valid.
  controles_.Construire(LignesBlocFormat("email", 2));
  // Must come between the two format blocks' neighbours in this order: it needs "sortie" from the
  // first output table, and it creates "pdf", the parent of the block built next.
  controles_.Construire(TLignes::kSortiePDF);
  controles_.Construire(LignesBlocFormat("pdf", 3));
  // Comes last so that the spacing panel is created after the data group and the output panel,
  // which are aligned to the top of the same parent.
  controles_.Construire(TLignes::kOngletsEtBoutons);

  // Each pair joins one of the panel's two block structures to its row of names. The structured
  // binding copies the pair, but bloc is a pointer, so the calls below fill the panel's own
  // members and not a copy. The names come from the same kBlocs rows that built the controls, so
  // renaming one there changes both uses together.
  for (auto [bloc, noms] : {std::pair{&blocEmail_, kBlocs[0]}, std::pair{&blocPDF_, kBlocs[1]}}) {
    // Etiquettes gathers the block's three labels, which are not neighbours in the row of names: 0
    // is the title (name 0), 1 the width's label (name 6) and 2 the height's label (name 9).
    controles_.Lier(bloc->Etiquettes[0], noms[0]);
    controles_.Lier(bloc->Panneau, noms[1]);
    // The formats start at the third name, so index 0 is A5, 1 is A4, 2 is A3 and 3 is the custom
    // one (noms[5], "PersoEmail" or "PersoPDF"). The click handlers pass this same index on, so
    // the order here fixes its meaning.
    for (std::size_t i = 0; i < 4; ++i) controles_.Lier(bloc->Formats[i], noms[2 + i]);
    controles_.Lier(bloc->Etiquettes[1], noms[6]);
    controles_.Lier(bloc->Largeur, noms[7]);
    controles_.Lier(bloc->UniteL, noms[8]);
    controles_.Lier(bloc->Etiquettes[2], noms[9]);
    controles_.Lier(bloc->Hauteur, noms[10]);
    controles_.Lier(bloc->UniteH, noms[11]);
  }
  // These names must match the tab lines of kOngletsEtBoutons letter for letter, since a control
  // is found by its name. The position in the array becomes the page's index: 0 is "Mise en page"
  // and 4 is "Paramètres e-mail".
  const char* const pages[5] = {"Page0", "Page1", "Page2", "Page3", "Page4"};
  const char* const panneaux[5] = {"PanneauPage0", "PanneauPage1", "PanneauPage2", "PanneauPage3", "PanneauPage4"};
  // A tab and its content panel take the same index in two parallel arrays, so Pages[i] and
  // panneauxPages_[i] belong together. Adding a page means extending both name lists, both arrays
  // and this bound.
  for (std::size_t i = 0; i < 5; ++i) {
    controles_.Lier(Pages[i], pages[i]);
    controles_.Lier(panneauxPages_[i], panneaux[i]);
  }
  // The margins are numbered left, top, right, bottom, which is not their order on the screen:
  // entry 0 (left) sits at X 122 and entry 1 (top) at X 38 on the same row. The index given to
  // SaisirMarge relies on this numbering.
  const char* const etiquettes[4] = {"lblMarge0", "lblMarge1", "lblMarge2", "lblMarge3"};
  const char* const marges[4] = {"EdMarge0", "EdMarge1", "EdMarge2", "EdMarge3"};
  // Keeps each margin's label and entry under one index, so "lblMarge2" and "EdMarge2" are both
  // the right margin.
  for (std::size_t i = 0; i < 4; ++i) {
    controles_.Lier(lblMarges_[i], etiquettes[i]);
    controles_.Lier(EdMarges[i], marges[i]);
  }

  // What the lines do not say.
  groupeRessources_->SetBorderWidth(3);
  groupeSortie_->SetBorderWidth(3);
  // Needs the binding loop above to have run, as it dereferences all the page panels.
  for (TPanel* p : panneauxPages_) p->SetBorderWidth(5);
  // This label has no member of its own, so it is fetched by its name. It is hidden together with
  // LblDetail, its value, so that the title does not stand alone; code that shows one has to show
  // the other as well.
  controles_.Controle("LblDetailTitre")->SetVisible(false);
  LblDetail->SetVisible(false);
  // The caption's leading spaces set it off from the left edge, and it has to stay short of the
  // first radio, which starts at X 90.
  bandeSortie_->SetAlignment(taLeftJustify);
  // Three corners are in the set; the top left one is left out.
  bandeSortie_->Arrondi()->SetCoinsArrondis(TCoinsArrondis{akBasGauche, akHautDroit, akBasDroit});
  // Replaces the whole style set, so bold is the only style left on this label.
  LblFormat->Font()->SetStyle(TFontStyles{fsBold});
  // The button's caption is just "...", so the tooltip is what tells the user its purpose.
  BtnConfiguration->SetHint("Configuration");
  BtnConfiguration->SetShowHint(true);
  // One choice is checked in each of three groups: the data, the output and the orientation. The
  // handlers are not connected yet, so these checks change the display without running
  // CliquerRessource, DefinirCible or SetSelectionPortrait.
  RbSelection->SetChecked(true);
  RbImprimante->SetChecked(true);
  rbPortrait_->SetChecked(true);
  // Kept at the end for two reasons: it dereferences controls bound by the tables and by the loops
  // above, and the initial settings must not go through the handlers.
  LierGestionnaires();
}

// Connects the controls to lambdas that capture the panel by pointer, so the panel must outlive
// any event they receive. Simple choices are written straight into options_ and some are copied to
// Etat as well; the others go through a method of the panel. Etat is tested at each event rather
// than here, so it may be set after the binding, and a choice made without it is still kept in
// options_.
void TQSSkinImprimante::LierGestionnaires() {
  // Disposer runs when either the client part or the button bar changes size. The bar's three
  // buttons are built 75 wide with no X, so they share one position until it has placed them.
  client_->OnResize = [this](TObject*) { Disposer(); };
  barreBoutons_->OnResize = [this](TObject*) { Disposer(); };
  // The data choice travels as a number: 1 for the selection, 2 for the extraction, 3 for
  // everything.
  RbSelection->OnClick = [this](TObject*) { CliquerRessource(1); };
  RbExtraction->OnClick = [this](TObject*) { CliquerRessource(2); };
  RbTout->OnClick = [this](TObject*) { CliquerRessource(3); };
  // The output's number: 1 for the printer, 2 for the e-mail, 3 for the PDF. The format blocks use
  // the same 2 and 3, so the numbering has to change in both places or in neither.
  RbImprimante->OnClick = [this](TObject*) { DefinirCible(1); };
  RbEmail->OnClick = [this](TObject*) { DefinirCible(2); };
  RbPDF->OnClick = [this](TObject*) { DefinirCible(3); };
  // The number of copies is worked out from the position in the list and not from its text: the
  // third item has index 2 and gives 3 copies. The list must therefore run 1, 2, 3 and so on
  // without gaps.
  CbCopies->OnChange = [this](TObject*) {
    options_.CibleImprimante.Copies = CbCopies->ItemIndex() + 1;
    if (Etat) Etat->PrinterSettings.Copies = CbCopies->ItemIndex() + 1;
  };
  // The option and the report hold opposite values: a checked box gives NoirEtBlanc true and
  // Couleur false.
  ChkNoirEtBlanc->OnClick = [this](TObject*) {
    options_.CibleImprimante.NoirEtBlanc = ChkNoirEtBlanc->Checked();
    if (Etat) Etat->Couleur = !ChkNoirEtBlanc->Checked();
    // The outside handler is optional, hence the test. It is called last, once options_ and the
    // report hold the new value, and it receives the check box as its sender, whereas the
    // orientation handlers receive the panel.
    if (NoirEtBlancOnClickButton) Garde([this] { NoirEtBlancOnClickButton(ChkNoirEtBlanc); });
  };
  BtnConfiguration->OnClick = [this](TObject*) { ConfigurerImprimante(); };
  // The box's state is read at the time of the click, so the method receives the new value.
  ChkVersionImprimable->OnClick = [this](TObject*) { CliquerVersionImprimable(ChkVersionImprimable->Checked()); };
  // The two document types each write their own constant, without looking at the other radio. The
  // choice is kept in options_ and is not copied to the report here.
  rbMhtml_->OnClick = [this](TObject*) { options_.CibleEmail.TypeDocument = DocumentMhtml; };
  rbPdfDoc_->OnClick = [this](TObject*) { options_.CibleEmail.TypeDocument = DocumentPdf; };
  ChkApercuEmail->OnClick = [this](TObject*) { CliquerApercuEmail(ChkApercuEmail->Checked()); };
  ChkAjuster->OnClick = [this](TObject*) { options_.CibleEmail.AjusterDansEditeur = ChkAjuster->Checked(); };
  // The same handlers serve both format blocks, told apart by the target's number. The lambdas
  // copy the loop's variables, because they run long after the loop has ended.
  for (auto [b, cible] : {std::pair{&blocEmail_, Integer(2)}, std::pair{&blocPDF_, Integer(3)}}) {
    // The index passed on is the one given when the formats were bound: clicking A3 in the PDF
    // block calls ChoisirFormatRendu(3, 2).
    for (Integer i = 0; i < 4; ++i)
      b->Formats[std::size_t(i)]->OnClick = [this, cible, i](TObject*) { ChoisirFormatRendu(cible, i); };
    // The width and the height are taken when the entry loses the focus and not at each key, so
    // typing 15 does not first submit a 1. The largeur flag is worked out now, by comparing the
    // entry with the block's width, and stored in the lambda.
    for (TQSbsSkinEdit* ed : {b->Largeur, b->Hauteur})
      ed->OnExit = [this, cible, ed, largeur = ed == b->Largeur](TObject*) {
        // Passes the raw text; reading it as a number is left to the method. Leaving the e-mail's
        // height entry gives target 2, largeur false and the text typed.
        SaisirTailleRendu(cible, largeur, ed->Text());
      };
    // Both unit lists call the method with the target and the index only, so it is not told which
    // side's list changed: a unit is chosen for the block, not for one dimension.
    for (TQSbsSkinComboBox* u : {b->UniteL, b->UniteH})
      u->OnChange = [this, cible, u](TObject*) { ChoisirUniteRendu(cible, u->ItemIndex()); };
  }
  ChkUnDocumentParRessource->OnClick = [this](TObject*) {
    options_.CiblePDF.UnDocumentParRessource = ChkUnDocumentParRessource->Checked();
  };
  // Unlike the box above, this choice is copied to the report too, under another name:
  // OuvertureDossier in the options is OuvrirDossierApresPDF there.
  ChkOuvertureDossier->OnClick = [this](TObject*) {
    options_.CiblePDF.OuvertureDossier = ChkOuvertureDossier->Checked();
    if (Etat) Etat->OuvrirDossierApresPDF = ChkOuvertureDossier->Checked();
  };
  // The font is passed by its name, as shown in the list.
  CbPolices->OnChange = [this](TObject*) { ChoisirPolice(CbPolices->GetText()); };
  // The size is passed as a position in the list and not as a point size, so the order of the
  // items in CbTailles matters to ChoisirTaillePolice.
  CbTailles->OnChange = [this](TObject*) { ChoisirTaillePolice(CbTailles->ItemIndex()); };
  // The panel's own setting is changed before the optional outside handler runs, so that handler
  // already finds the new orientation.
  rbPortrait_->OnClick = [this](TObject*) {
    SetSelectionPortrait(true);
    if (PortraitOnClickButton) Garde([this] { PortraitOnClickButton(this); });
  };
  // Landscape has no setting of its own: it is the same one as portrait, set to false.
  rbPaysage_->OnClick = [this](TObject*) {
    SetSelectionPortrait(false);
    if (PaysageOnClickButton) Garde([this] { PaysageOnClickButton(this); });
  };
  // As with the image sizes, a margin is read when its entry is left. The index follows the order
  // left, top, right, bottom, so leaving the "Bas :" entry calls SaisirMarge(3, ...). The entry
  // itself is looked up again through the panel when the event fires.
  for (Integer i = 0; i < 4; ++i)
    EdMarges[std::size_t(i)]->OnExit = [this, i](TObject*) { SaisirMarge(i, EdMarges[std::size_t(i)]->Text()); };
  // This box and the four after it go through the panel's setters instead of writing options_
  // here, so a change to what these settings do belongs in the setters.
  chkDate_->OnClick = [this](TObject*) { SetDateAffichage(chkDate_->Checked()); };
  chkNumPage_->OnClick = [this](TObject*) { SetNumeroPageAffichage(chkNumPage_->Checked()); };
  chkEtablissement_->OnClick = [this](TObject*) { SetEtablissementAffichage(chkEtablissement_->Checked()); };
  chkEntete_->OnClick = [this](TObject*) { SetEnteteAffichage(chkEntete_->Checked()); };
  chkPied_->OnClick = [this](TObject*) { SetPiedAffichage(chkPied_->Checked()); };
  // Follows the text at each change, unlike the margins, so no focus change is needed before
  // printing. The header's text is the report's page title: the entry stands on the "Titre de page
  // :" row, and TexteEntete is copied to TitrePage.
  edEntete_->OnChange = [this](TObject*) {
    options_.TexteEntete = edEntete_->Text();
    if (Etat) Etat->TitrePage = edEntete_->Text();
  };
  // The footer works like the header, but the field has the same name, TextePied, in the options
  // and in the report.
  edPied_->OnChange = [this](TObject*) {
    options_.TextePied = edPied_->Text();
    if (Etat) Etat->TextePied = edPied_->Text();
  };
  // The three buttons share one method and differ by their number: 1 for the preview, 2 for
  // printing, 3 for closing.
  BtnApercu->OnClick = [this](TObject*) { Cliquer(1); };
  BtnImprimer->OnClick = [this](TObject*) { Cliquer(2); };
  BtnFermer->OnClick = [this](TObject*) { Cliquer(3); };
}
