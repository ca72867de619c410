#include "mail/print/EnvoiMail.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "application/ApplicationZV.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "mail/ObjetMime.h"
#include "mail/print/GestionnaireEmail.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

constexpr Integer MessageInformation = 3;
constexpr Integer MessageErreur = 5;
const char* const CRLF = "\r\n";

}  // namespace

Integer TListeDestinataireMail::NombreAvecAdresse() const {
  Integer n = 0;
  for (Integer i = 1; i <= Nombre(); ++i) {
    const TPersonneMail p =
        Genre == DestinatairesProfesseurs ? LirePersonneRessource(Element(i))
        : Genre == DestinatairesEleves    ? LirePersonneEleve(Element(i))
                                          : TPersonneMail{};
    if (p.Lue && !AdresseMail(p.Email).empty()) ++n;
  }
  return n;
}

std::string TEnvoiMail::TexteVersHtml(const std::string& texte) { return TGestionnaireEmail::TexteVersHtml(texte); }

std::vector<std::string> TEnvoiMail::Destinataires(const TListeDestinataireMail* professeurs,
                                                   const TListeDestinataireMail* eleves) {
  std::vector<std::string> liste;
  auto ajouter = [&](const TListeDestinataireMail* l, bool eleve) {
    if (!l) return;
    for (Integer i = 1; i <= l->Nombre(); ++i) {
      const TPersonneMail p = eleve ? LirePersonneEleve(l->Element(i)) : LirePersonneRessource(l->Element(i));
      const std::string adresse = AdresseMail(p.Email);
      if (!p.Lue || adresse.empty()) continue;
      // The name first, then the first name.
      const std::string texte = FormaterAdresse(p.Nom, p.Prenom, adresse);
      if (texte.empty()) continue;
      bool present = false;
      for (const std::string& d : liste) present = present || d == texte;
      if (!present) liste.push_back(texte);
    }
  };
  ajouter(eleves, true);
  ajouter(professeurs, false);
  return liste;
}

void TEnvoiMail::AjouterPiecesJointes(TCourrierHtml& courrier, const std::vector<std::string>& fichiers) {
  for (const std::string& f : fichiers) {
    if (!FileExists(f)) continue;
    std::ifstream entree(f, std::ios::binary);
    if (!entree) continue;
    const std::string octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    courrier.AjouterPieceJointe(octets, FileNameToAnsi(ExtractFileName(f)));
  }
}

bool TEnvoiMail::ConfirmerSansObjet(const std::string& objet) {
  if (!objet.empty()) return true;
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (p && !p->Valeurs().ConfirmerMessageAlerteSansObjet) return true;
  bool coche = false;
  const bool oui = ServicesHotesAffichage.DemanderConfirmation(
      TraduireCle("EcrEnvoiMessAlertePasObjet") + CRLF + CRLF + TraduireCle("EcrEnvoiMessAlerteConfirmezEnvoi"),
      TraduireCle("EcrEnvoiMessAlerteNeplusAfficherMess"), coche);
  if (p) p->ModifierConfirmerMessageAlerteSansObjet(!coche);
  return oui;
}

std::string TEnvoiMail::TexteCompteRendu(TResultat& resultat, const TListeDestinataireMail* professeurs,
                                         const TListeDestinataireMail* eleves) {
  std::string texte = resultat.Message();
  if (resultat.EstErreur()) return texte;
  auto compter = [&](const TListeDestinataireMail* l, const std::string& cle) {
    if (!l) return;
    texte += std::string(CRLF) + CRLF + TraduireCle(cle) + " : " + std::to_string(l->NombreAvecAdresse()) + " / " +
             std::to_string(l->Nombre());
  };
  compter(professeurs, "SupConstEnseignants1");
  compter(eleves, "SupImpressionEmailEtudiants");
  return texte;
}

void TEnvoiMail::AfficherCompteRendu(TResultat& resultat, const TListeDestinataireMail* professeurs,
                                     const TListeDestinataireMail* eleves) {
  if (resultat.EstAnnulation()) return;
  AfficherMessage(resultat.EstErreur() ? MessageErreur : MessageInformation,
                  TexteCompteRendu(resultat, professeurs, eleves), "", MB_Ok);
}

bool TEnvoiMail::Envoyer(const TListeDestinataireMail* professeurs, const TListeDestinataireMail* eleves,
                         const std::vector<std::string>* fichiers, const std::string& texte, const std::string& objet,
                         bool unParDestinataire) {
  if (!DroitEnvoiMails()) return false;
  if (!ConfirmerSansObjet(objet)) return false;
  TEnvoiCourriersImagesHtml lot(NomProduitCourriers(), TitreApplicationCourriers());
  InterfaceApplication.FairePatienter(TraduireCle("SupEnvoiEmailEnvoiEmail"), [&] {
    const std::vector<std::string> destinataires = Destinataires(professeurs, eleves);
    // Every recipient in the To list of one mail, or each in a mail of his own.
    const std::size_t nombreCourriers = unParDestinataire ? std::max<std::size_t>(destinataires.size(), 1) : 1;
    for (std::size_t i = 0; i < nombreCourriers; ++i) {
      TCourrierImagesHtml* m = lot.AjouterCourrier();
      m->Objet = objet;
      m->TexteHtml = TexteVersHtml(texte);
      if (fichiers) AjouterPiecesJointes(*m, *fichiers);
      if (unParDestinataire) {
        if (i < destinataires.size()) m->Destinataires(0).push_back(destinataires[i]);
      } else {
        m->Destinataires(0) = destinataires;
      }
    }
    std::unique_ptr<TResultat> r(lot.Envoyer());
    if (r) AfficherCompteRendu(*r, professeurs, eleves);
  });
  return true;
}
