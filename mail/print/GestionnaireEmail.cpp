#include "mail/print/GestionnaireEmail.h"

#include "application/ApplicationZV.h"
#include "application/Version.h"
#include "data/resources/SupRessource.h"
#include "framework/EntitesSgml.h"
#include "framework/OutilsMime.h"
#include "framework/Traduction.h"
#include "mail/ObjetMime.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"

namespace {

constexpr std::size_t LongueurNomDocument = 200;
// Message kinds of AfficherMessage: information, alert.
constexpr Integer MessageInformation = 3;
constexpr Integer MessageErreur = 5;

TypeVersion VersionDuProduit() {
  TypeVersion v;
  if (ProcedureVersion) ProcedureVersion(v);
  return v;
}

}  // namespace

// --- material -------------------------------------------------------------------------------

void TListeStream::Ajouter(const std::string* image, const std::string* pieceJointe, const std::string& legende,
                           const std::string& nom) {
  Entree e;
  if (image) e.Image = *image;
  if (pieceJointe) e.PieceJointe = *pieceJointe;
  e.Legende = legende;
  e.Nom = nom;
  entrees_.push_back(std::move(e));
}

const std::string* TListeStream::Image(Integer i) const {
  const Entree& e = entrees_.at(std::size_t(i));
  return e.Image ? &*e.Image : nullptr;
}

const std::string* TListeStream::PieceJointe(Integer i) const {
  const Entree& e = entrees_.at(std::size_t(i));
  return e.PieceJointe ? &*e.PieceJointe : nullptr;
}

// --- the batch's texts and its result ----------------------------------------------------

std::string NomProduitCourriers() { return UpperCase(VersionDuProduit().Nom); }

std::string TitreApplicationCourriers() { return ConstruireTitreApplication(VersionDuProduit(), 4, false, 0, true); }

std::string TexteResultatCourriers(TResultat& resultat) {
  std::string texte = resultat.Message();
  if (resultat.NombreFils() > 0) {
    texte += std::string("\r\n\r\n") + "Détail :" + "\r\n";
    for (Integer i = 0; i < resultat.NombreFils(); ++i) texte += "\r\n" + resultat.FilsNumero(i)->Message();
  }
  return texte;
}

void AfficherResultatCourriers(TResultat& resultat) {
  const std::string texte = TexteResultatCourriers(resultat);
  if (resultat.EstAnnulation() && texte.empty()) return;
  AfficherMessage(resultat.EstErreur() ? MessageErreur : MessageInformation, texte, "", MB_Ok);
}

// --- the manager ----------------------------------------------------------------------------

TGestionnaireEmail::TGestionnaireEmail(TOptionsEmail& options, Integer typeDocument, bool apercuDansEditeur,
                                       bool documentImprimable, bool ajusterDansEditeur)
    : TypeDocument(typeDocument),
      ApercuDansEditeur(apercuDansEditeur),
      DocumentImprimable(documentImprimable),
      AjusterDansEditeur(ajusterDansEditeur),
      options_(options) {
  if (DocumentImprimable && TypeDocument == DocumentMhtml)
    envois_ = std::make_unique<TEnvoiCourriersImagesHtmlMhtml>(NomProduitCourriers(), TitreApplicationCourriers());
  else
    envois_ = std::make_unique<TEnvoiCourriersImagesHtml>(NomProduitCourriers(), TitreApplicationCourriers());
}

TGestionnaireEmail::~TGestionnaireEmail() = default;

TCourrierImagesHtml* TGestionnaireEmail::CourrierCourant() {
  if (!courrier_) courrier_ = envois_->AjouterCourrier();
  return courrier_;
}

bool TGestionnaireEmail::AjouterDestinataire(const std::string& prenom, const std::string& nom, Integer liste,
                                             const std::string& adresse) {
  if (liste < 0 || liste > 2) return false;
  const std::string a = AdresseMail(adresse);
  const std::string texte = a.empty() ? std::string() : FormaterAdresse(prenom, nom, a);
  if (texte.empty()) return false;
  CourrierCourant()->Destinataires(std::size_t(liste)).push_back(texte);
  return true;
}

void TGestionnaireEmail::AjouterAdressesFixes() {
  for (Integer liste = 0; liste < 3; ++liste) {
    std::string reste = options_.Adresses(liste);
    while (!reste.empty()) {
      const std::string adresse = ExtraireAdresse(reste);
      if (adresse.empty() || !CarnetAdresses || !CarnetAdresses->Contient(adresse)) continue;
      AjouterDestinataire("", CarnetAdresses->NomDeEmail(adresse), liste, adresse);
    }
  }
}

std::string TGestionnaireEmail::NomPieceJointe(const std::string& texte) const {
  std::string nom = texte.size() > LongueurNomDocument ? texte.substr(0, LongueurNomDocument) + "..." : texte;
  if (TypeDocument == DocumentPdf) return nom + ".pdf";
  if (!nom.empty()) nom += " - ";
  return nom + "Version Imprimable" + ".mhtml";
}

std::string TGestionnaireEmail::TexteVersHtml(const std::string& texte) {
  return ::TexteVersHtml(TNoeudTexteSgml::Echapper(texte, false));
}

bool TGestionnaireEmail::Envoyer() { return EnvoyerAvecCompteRendu(true); }

bool TGestionnaireEmail::EnvoyerAvecCompteRendu(bool toujoursAfficher) {
  CourrierSuivant();
  std::unique_ptr<TResultat> r(envois_->Envoyer());
  if (!r) return false;
  if (toujoursAfficher || r->EstErreur()) AfficherResultatCourriers(*r);
  return !r->EstErreur() && !r->EstAnnulation();
}

std::string TGestionnaireEmail::ExtraireAdresse(std::string& texte) {
  const std::size_t p = texte.find(';');
  std::string adresse = p == std::string::npos ? texte : texte.substr(0, p);
  texte = p == std::string::npos ? std::string() : texte.substr(p + 1);
  return Trim(adresse);
}

std::string TGestionnaireEmail::RemplacerSautsDeLigne(const std::string& texte) {
  std::string s;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
      s += ';';
      ++i;
    } else {
      s += texte[i];
    }
  }
  return s;
}

// --- per resource ---------------------------------------------------------------------------

TGestionnaireEmailRessource::TGestionnaireEmailRessource(TOptionsEmail& options, Integer typeDocument,
                                                         bool apercuDansEditeur, bool documentImprimable,
                                                         bool ajusterDansEditeur, Integer genreImpression)
    : TGestionnaireEmail(options, typeDocument, apercuDansEditeur, documentImprimable, ajusterDansEditeur),
      GenreImpression(genreImpression) {}

void TGestionnaireEmailRessource::AjouterImages(Cardinal ressource, const std::string* image,
                                                const std::string& legende, const std::string& nom,
                                                const std::string* pieceJointe) {
  TListeStream* l = materiel_.Objet(ressource);
  if (!l) {
    materiel_.Definir(ressource, std::make_unique<TListeStream>());
    l = materiel_.Objet(ressource);
  }
  l->Ajouter(image, pieceJointe, legende, nom);
}

void TGestionnaireEmailRessource::AjouterDocument(Cardinal ressource, const std::string& document,
                                                  const std::string& nom) {
  AjouterImages(ressource, nullptr, "", nom, &document);
}

void TGestionnaireEmailRessource::ConstruireCourriers() {
  TTableRessourcesImp balises(1);
  // The resource's own address is mailed once, by the first of the students
  // and teachers kinds chosen.
  bool propreAdresseFaite = false;
  for (Integer k = 0; k < 3; ++k) {
    if (!options_.EstChoisi(k)) continue;
    const bool propreAdresse = k != DestinataireAutre && !propreAdresseFaite;
    if (k != DestinataireAutre) propreAdresseFaite = true;
    Cardinal ressource = 0;
    TListeStream* materiel = nullptr;
    for (bool encore = materiel_.Premier(ressource, materiel); encore; encore = materiel_.Suivant(ressource, materiel)) {
      balises.Vider();
      balises.Ajouter(ressource, GenreImpression == GenreConcerneEleve ? GenreBaliseEtudiant
                                                                        : LireGenreRessource(ressource));
      if (k == DestinataireAutre) {
        AjouterAdressesFixes();
        ComposerCourrier(DestinataireAutre, *materiel, balises);
      } else if (GenreImpression == GenreConcerneProfesseur || GenreImpression == GenreConcerneEleve) {
        if (propreAdresse) {
          const bool eleve = GenreImpression == GenreConcerneEleve;
          const TPersonneMail p = eleve ? LirePersonneEleve(ressource) : LirePersonneRessource(ressource);
          if (!AdresseMail(p.Email).empty() && AjouterDestinataire(p.Prenom, p.Nom, 0, p.Email))
            ComposerCourrier(eleve ? DestinataireEleve : DestinataireProfesseur, *materiel, balises);
        }
      } else if (GenreImpression == GenreConcerneClasse) {
        if (k == DestinataireProfesseur)
          AjouterProfesseursDeLaRessource(ressource, balises, *materiel);
        else
          AjouterElevesDeLaRessource(ressource, balises, *materiel);
      }
      CourrierSuivant();
    }
  }
  materiel_.Vider();
}

void TGestionnaireEmailRessource::AjouterProfesseursDeLaRessource(Cardinal ressource,
                                                                  const TTableRessourcesImp& balises,
                                                                  const TListeStream& materiel) {
  const TTableauIndices* profs = options_.ProfesseursParRessource.Objet(ressource);
  if (!profs) return;
  bool ajoute = false;
  for (Integer i = 1; i <= profs->NombreElements(); ++i) {
    const TPersonneMail p = LirePersonneRessource(profs->Element(i));
    if (!p.Lue || p.Genre != GenreProfesseur || AdresseMail(p.Email).empty()) continue;
    ajoute = AjouterDestinataire(p.Prenom, p.Nom, 0, p.Email) || ajoute;
  }
  if (!ajoute) return;
  ComposerCourrier(DestinataireProfesseur, materiel, balises);
  CourrierSuivant();
}

void TGestionnaireEmailRessource::AjouterElevesDeLaRessource(Cardinal ressource, const TTableRessourcesImp& balises,
                                                             const TListeStream& materiel) {
  const TTableauIndices* eleves = options_.ElevesParRessource.Objet(ressource);
  if (!eleves) return;
  bool ajoute = false;
  for (Integer i = 1; i <= eleves->NombreElements(); ++i) {
    const TPersonneMail p = LirePersonneEleve(eleves->Element(i));
    if (!p.Lue || AdresseMail(p.Email).empty()) continue;
    ajoute = AjouterDestinataire(p.Prenom, p.Nom, 0, p.Email) || ajoute;
  }
  if (!ajoute) return;
  ComposerCourrier(DestinataireEleve, materiel, balises);
  CourrierSuivant();
}

void TGestionnaireEmailRessource::ComposerCourrier(Integer genreTextes, const TListeStream& materiel,
                                                   const TTableRessourcesImp& balises) {
  const TypeTextesMail textes = options_.TextesMail(genreTextes);
  TCourrierImagesHtml* c = CourrierCourant();
  c->Objet = TBaliseImp::RemplacerBalises(textes.Objet, &balises);
  c->TexteHtml = TexteVersHtml(TBaliseImp::RemplacerBalises(textes.Contenu, &balises));
  const std::string nomPieceJointe =
      DocumentImprimable ? NomPieceJointe(TBaliseImp::RemplacerBalises(textes.NomDocument, &balises)) : "";
  if (ApercuDansEditeur)
    for (Integer i = 0; i < materiel.Nombre(); ++i)
      if (const std::string* image = materiel.Image(i))
        c->AjouterImage(*image, "image/png", AjusterDansEditeur, materiel.Legende(i), "", materiel.Nom(i), true);
  if (!DocumentImprimable) return;
  if (TypeDocument == DocumentMhtml) {
    auto* m = dynamic_cast<TCourrierImagesHtmlMhtml*>(c);
    if (!m) return;
    m->DefinirNomPieceJointe(nomPieceJointe);
    for (Integer i = 0; i < materiel.Nombre(); ++i)
      if (const std::string* pj = materiel.PieceJointe(i))
        m->AjouterImageImprimable(*pj, "image/png", false, materiel.Legende(i), "", materiel.Nom(i), true);
  } else {
    // Without a document name, each document keeps its own (the resource's).
    const bool nomPropre = Trim(textes.NomDocument).empty();
    for (Integer i = 0; i < materiel.Nombre(); ++i)
      if (const std::string* pj = materiel.PieceJointe(i))
        c->AjouterPieceJointe(*pj, nomPropre && !materiel.Nom(i).empty() ? materiel.Nom(i) : nomPieceJointe);
  }
}
