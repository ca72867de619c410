// The translation editor: a skinned frame that owns a rich text with its
// page, a title and a choice of presentation (bare frame, general dialog,
// information, confirmation or helper window), and shows the text in a
// TQSSkinCadreEditeur, directly or inside the matching dialog. Its
// properties can be loaded from a textual form description: that is how
// the program's help texts are shown (AfficherAideTexte). Qt-free.
//
// Loading sets only the editor's own properties (Titre, TexteRiche,
// LargeurEditeur, HauteurEditeur, Header.Largeur, Header.Hauteur,
// TypeCourant and the five presentations' Possible and Boutons); it
// creates no object named in the text and ignores everything else.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/skin/dialogs/BoutonsDialogue.h"
#include "ui/skin/dialogs/QSBoiteDeDialogue.h"
#include "ui/skin/dialogs/QSSkinCadreEditeur.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

struct TEditeurPossible {
  bool Possible = false;
  TQSBDBoutons Boutons;
};

class TQSTraductionEditeur : public TQSSkinFrame {
  Q_CLASS(TQSTraductionEditeur, TQSSkinFrame)
 public:
  explicit TQSTraductionEditeur(TComponent* owner = nullptr);
  // Not placed in the editor when horsFenetre (help windows are shown on
  // their own).
  static TQSTraductionEditeur* CreerAvecSkin(TComponent* owner, bool horsFenetre, TQSbsSkinData* donnees);
  ~TQSTraductionEditeur() override;

  // Reads the description named `nom` (the shipped file "aide/<nom>.dfm")
  // into the editor. EResNotFound when there is none; EDescriptionFiche
  // when it is malformed.
  void ChargerDepuisRessource(const std::string& nom);
  // The same from a description's text.
  void ChargerDepuisTexte(const std::string& description);

  TQSTypeEditeur TypeCourant() const { return typeCourant_; }
  void SetTypeCourant(TQSTypeEditeur t);
  std::string Titre() const { return titre_; }
  void SetTitre(const std::string& t);
  TPageEditeur Header() const { return header_; }
  void SetHeader(const TPageEditeur& h);
  std::string TexteRiche() const { return contenu_; }
  void SetTexteRiche(const std::string& rtf);
  Integer LargeurEditeur() const;
  void SetLargeurEditeur(Integer v);
  Integer HauteurEditeur() const;
  void SetHauteurEditeur(Integer v);
  // Index 0 to 4 (QSAucun .. QSAide); nullptr outside.
  const TEditeurPossible* Possible(Integer indice) const;
  void SetPossible(Integer indice, const TEditeurPossible& p);

  TQSSkinCadreEditeur* Cadre() const { return cadre_; }
  TQSCustomBoiteDeDialogue* Boite() const { return boite_; }

 private:
  void VerifierType();
  void Sauvegarder(TQSTypeEditeur ancien);
  void AppliquerHeader();
  TQSbsSkinData* Donnees() const;

  TPageEditeur header_;
  std::string contenu_;
  std::array<TEditeurPossible, 5> possibles_;
  TQSTypeEditeur typeCourant_ = QSAucun;
  TQSSkinCadreEditeur* cadre_ = nullptr;
  TQSCustomBoiteDeDialogue* boite_ = nullptr;
  std::string titre_;
  bool horsFenetre_ = false;
  bool enSauvegarde_ = false;
  bool enChargement_ = false;
};

// Shows the help text of that key in a helper window (modal); answers 1
// when shown, 0 when the key has no description.
Integer AfficherAideTexte(const std::string& cle);
// The title of the help text of that key (its description's Titre), the
// hint of the help buttons; "" when the key has no readable description.
std::string TitreAideTexte(const std::string& cle);
// The same read from a description's text.
std::string TitreDescriptionAide(const std::string& description);
