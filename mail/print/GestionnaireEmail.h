// The mails of a print run: one mail per printed resource and recipient
// kind, its pages as pictures in the message and a printable version (an
// MHTML document of the same pictures, or one PDF per resource) attached,
// all sent in one batch (one SMTP session).
//
//   TGestionnaireEmailRessource g(options, DocumentPdf, true, true, true, GenreConcerneProfesseur);
//   g.CarnetAdresses = &optionsCommunes.OptionsEmail.Destinataires;  // for the fixed addresses
//   g.AjouterImages(prof, &png, legende, "DUPONT_1.png", nullptr);  // while the pages are made
//   g.AjouterDocument(prof, pdf, "DUPONT.pdf");
//   g.ConstruireCourriers();
//   g.Envoyer();                                                      // shows the result
//
// Names and addresses from the base and the address book reach the mails
// only through FormaterAdresse (mail/ObjetMime.h), which refuses line
// breaks and quotes; texts typed by the user are escaped into the HTML.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Resultat.h"
#include "mail/EnvoiCourriers.h"
#include "mail/print/OptionsEmail.h"
#include "print/options/OptionsImpressionCommun.h"

// The material of one resource, in order: a picture shown in the message
// and/or a picture or document for the attachment, with its file name and
// the caption under the picture (HTML made by the program, such as the
// table of a page's footnotes, whose texts are escaped where it is built).
class TListeStream {
 public:
  void Vider() { entrees_.clear(); }
  // Each given content is copied.
  void Ajouter(const std::string* image, const std::string* pieceJointe, const std::string& legende,
               const std::string& nom);
  Integer Nombre() const { return Integer(entrees_.size()); }
  // 0-based; nullptr when the entry has none.
  const std::string* Image(Integer i) const;
  const std::string* PieceJointe(Integer i) const;
  const std::string& Nom(Integer i) const { return entrees_.at(std::size_t(i)).Nom; }
  const std::string& Legende(Integer i) const { return entrees_.at(std::size_t(i)).Legende; }

 private:
  struct Entree {
    std::optional<std::string> Image;
    std::optional<std::string> PieceJointe;
    std::string Nom;
    std::string Legende;
  };
  std::vector<Entree> entrees_;
};

// The product's name in capitals and the application's title, as the
// program's batches of mails carry them (Message-Id, X-Mailer).
std::string NomProduitCourriers();
std::string TitreApplicationCourriers();
// A send's result as shown: its text, then "Détail :" and each failure's
// error (with the server's reply), one a line.
std::string TexteResultatCourriers(TResultat& resultat);
// Shows a send's result as one message: information when it is not an
// error, else an error; a cancellation without text shows nothing.
void AfficherResultatCourriers(TResultat& resultat);

class TGestionnaireEmail {
 public:
  TGestionnaireEmail(TOptionsEmail& options, Integer typeDocument, bool apercuDansEditeur, bool documentImprimable,
                     bool ajusterDansEditeur);
  virtual ~TGestionnaireEmail();
  TGestionnaireEmail(const TGestionnaireEmail&) = delete;
  TGestionnaireEmail& operator=(const TGestionnaireEmail&) = delete;

  TOptionsEmail& Options() const { return options_; }
  // The batch: MHTML mails when a printable MHTML document is attached.
  TEnvoiCourriersImagesHtml& Envois() const { return *envois_; }
  // The address book the fixed addresses must be found in (the shared
  // e-mail contents of the print definitions); none: no fixed address goes.
  const TTableEmailDestinataires* CarnetAdresses = nullptr;

  const Integer TypeDocument;
  const bool ApercuDansEditeur;
  const bool DocumentImprimable;
  const bool AjusterDansEditeur;

  // The mail being built, made on first use; CourrierSuivant forgets it.
  TCourrierImagesHtml* CourrierCourant();
  void CourrierSuivant() { courrier_ = nullptr; }
  // FormaterAdresse of the first name, the name and the trimmed address
  // into list 0 (To), 1 (CC) or 2 (hidden copy) of the current mail; a
  // refused recipient is left out. True when added.
  bool AjouterDestinataire(const std::string& prenom, const std::string& nom, Integer liste,
                           const std::string& adresse);
  // Every address of the options' three lists that the address book holds,
  // under the book's name for it.
  void AjouterAdressesFixes();
  // The text cut to 200 characters ("..." after a longer one), then
  // " - Version Imprimable.mhtml" (MHTML; no " - " after an empty text) or
  // ".pdf" (PDF).
  std::string NomPieceJointe(const std::string& texte) const;
  // A typed text as HTML: markup escaped, each CR LF a line break.
  static std::string TexteVersHtml(const std::string& texte);

  // Sends the batch and shows its result; true when it is neither an error
  // nor a cancellation.
  bool Envoyer();
  // Sends the batch; shows the result when asked or when it is an error.
  bool EnvoyerAvecCompteRendu(bool toujoursAfficher);

  // Takes out of `texte` the part before the first ";" together with that
  // ";" (the whole text when there is none) and answers it trimmed.
  static std::string ExtraireAdresse(std::string& texte);
  // Each CR LF of the text becomes ";".
  static std::string RemplacerSautsDeLigne(const std::string& texte);

 protected:
  TOptionsEmail& options_;

 private:
  std::unique_ptr<TEnvoiCourriersImagesHtml> envois_;
  TCourrierImagesHtml* courrier_ = nullptr;
};

// Builds the mails resource by resource from the material the print target
// stores for each.
class TGestionnaireEmailRessource : public TGestionnaireEmail {
 public:
  // `genreImpression`: the kind of the printed resources (0 teachers, 2
  // classes and their parts, 6 students).
  TGestionnaireEmailRessource(TOptionsEmail& options, Integer typeDocument, bool apercuDansEditeur,
                              bool documentImprimable, bool ajusterDansEditeur, Integer genreImpression);

  const Integer GenreImpression;

  // An entry appended to the resource's material (made on first use).
  void AjouterImages(Cardinal ressource, const std::string* image, const std::string& legende, const std::string& nom,
                     const std::string* pieceJointe);
  void AjouterDocument(Cardinal ressource, const std::string& document, const std::string& nom);
  // The resources in the order they first received material.
  Integer NombreRessources() const { return materiel_.Nombre(); }
  const TListeStream* Materiel(Cardinal ressource) const { return materiel_.Objet(ressource); }

  // For each chosen recipient kind (students, teachers, others) and each
  // resource: its mail (or mails); the material is then emptied. A teacher
  // (or student) printed for himself gets one mail even when both the
  // students and the teachers are chosen.
  void ConstruireCourriers();

 protected:
  void ComposerCourrier(Integer genreTextes, const TListeStream& materiel, const TTableRessourcesImp& balises);
  void AjouterProfesseursDeLaRessource(Cardinal ressource, const TTableRessourcesImp& balises,
                                       const TListeStream& materiel);
  void AjouterElevesDeLaRessource(Cardinal ressource, const TTableRessourcesImp& balises,
                                  const TListeStream& materiel);

 private:
  TTableCardinalObjet<TListeStream> materiel_;
};
