/*
 * Sends a batch of HTML mails through one SMTP session and sums up the outcome. AjouterCourrier
 * creates mails that the batch owns; Envoyer then reads the settings, connects, dates the mails,
 * writes and sends each one, and empties the batch. Subclasses choose the mail class through
 * CreerCourrier and compose the HTML in DaterCourriers, the last step before the headers are
 * written. The result object counts sent, failed and uncertain mails and words the report.
 * EnvoyerMessageMime sends one ready-made message in its own session and borrows the batch's clock
 * and stamp and the same report.
 */
#include "mail/EnvoiCourriers.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>

#include "framework/Traduction.h"
#include "mail/ParametresSmtp.h"
#include "platform/SysUtils.h"

Q_INSCRIRE_CLASSES(TResultatEnvoiCourriersHtml)

namespace {

constexpr const char* CRLF = "\r\n";

// Numbers the batches of the process, so that Message-Ids made within one
// second stay apart.
std::atomic<Cardinal> prochainLot{0};

std::string NomHoteLocal() {
  // The zeroed array and the size less one keep the name terminated even if gethostname cuts it. A
  // failure or an empty name gives "localhost".
  char nom[256] = {};
  return ::gethostname(nom, sizeof nom - 1) == 0 && nom[0] ? nom : "localhost";
}

Integer DecalageUtcLocal(TDateTime date) {
  Word a, m, j, h, mi, s, ms;
  DecodeDateTime(date, a, m, j, h, mi, s, ms);
  std::tm t{};
  t.tm_year = a - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = j;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  // -1 lets mktime decide whether summer time applies at that date, so the offset is the one in
  // force then, not today's.
  t.tm_isdst = -1;
  std::mktime(&t);
  // mktime has filled tm_gmtoff in seconds east of UTC: 3600 gives 60 minutes.
  return Integer(t.tm_gmtoff / 60);
}

std::string Format(const char* modele, Integer a, Integer b = 0) {
  char texte[256];
  // Both numbers are passed even to a pattern with a single %d; printf ignores surplus arguments.
  // Patterns must use only %d, at most twice.
  std::snprintf(texte, sizeof texte, modele, a, b);
  return texte;
}

// Adds the texts missing from a sorted list, in their places.
void InsererTrie(std::vector<std::string>& liste, const std::vector<std::string>& destinataires) {
  for (const std::string& d : destinataires) {
    // The list must already be sorted for this search. Adding b and c to {a, c} inserts b between
    // them and skips c.
    const auto p = std::lower_bound(liste.begin(), liste.end(), d);
    if (p == liste.end() || *p != d) liste.insert(p, d);
  }
}

}  // namespace

// --- the summary --------------------------------------------------------------------------

void TResultatEnvoiCourriersHtml::AjouterEchec(TErreur* erreur, const std::vector<std::string>& destinataires) {
  // The mail is counted even when there is no error object to keep as a child.
  ++NombreEchecs;
  if (erreur) AjouterFils(erreur);
  InsererTrie(DestinatairesEnEchec, destinataires);
}

void TResultatEnvoiCourriersHtml::AjouterIncertain(TErreur* erreur, const std::vector<std::string>& destinataires) {
  ++NombreIncertains;
  if (erreur) AjouterFils(erreur);
  InsererTrie(DestinatairesIncertains, destinataires);
}

std::string TResultatEnvoiCourriersHtml::Texte() const {
  // The total covers all three outcomes, so "sur %d" always refers to the whole batch.
  const Integer n = NombreEnvoyes + NombreEchecs + NombreIncertains;
  std::string t;
  if (NombreIncertains != 0) {
    // Each count on its line, then each group's recipients.
    auto ligne = [&t](const std::string& texte) { t += (t.empty() ? "" : CRLF) + texte; };
    // Groups with a zero count get no line here. With 3 sent, 1 failed and 1 uncertain, three
    // lines come out, each out of 5.
    if (NombreEnvoyes != 0)
      ligne(NombreEnvoyes == 1 ? Format("Un courrier électronique sur %d a été envoyé avec succès.", n)
                               : Format("%d courriers électroniques sur %d ont été envoyés avec succès.", NombreEnvoyes, n));
    if (NombreEchecs != 0)
      ligne(NombreEchecs == 1 ? Format("Un courrier électronique sur %d n'a pas pu être envoyé.", n)
                              : Format("%d courriers électroniques sur %d n'ont pas pu être envoyés.", NombreEchecs, n));
    ligne(n == 1                    ? TraduireCle("SmtpLotSansReponseSeul")
          : NombreIncertains == 1 ? TraduireCleFormat("SmtpLotSansReponseUn", {n})
                                  : TraduireCleFormat("SmtpLotSansReponsePlusieurs", {NombreIncertains, n}));
  } else if (NombreEchecs == 0) {
    // Reached when nothing failed and nothing is uncertain, so n equals the number sent.
    t = n == 1 ? "Le courrier électronique a été envoyé avec succès."
               : Format("Les %d courriers électroniques ont été envoyés avec succès.", n);
  } else if (NombreEnvoyes == 0) {
    t = n == 1 ? "Le courrier électronique n'a pas pu être envoyé."
               : Format("Aucun courrier électronique sur %d n'a pu être envoyé.", n);
  } else {
    t = NombreEnvoyes == 1 ? Format("Un courrier électronique sur %d a été envoyé avec succès.", n)
                           : Format("%d courriers électroniques sur %d ont été envoyés avec succès.", NombreEnvoyes, n);
    t += CRLF;
    t += NombreEchecs == 1 ? Format("Un courrier électronique sur %d n'a pas pu être envoyé.", n)
                           : Format("%d courriers électroniques sur %d n'ont pas pu être envoyés.", NombreEchecs, n);
  }
  if (NombreEchecs != 0) {
    // The wording follows the number of distinct recipients, not of mails: two failed mails to one
    // same address give the singular sentence.
    if (DestinatairesEnEchec.size() == 1) {
      t += std::string(CRLF) + "Le destinataire concerné est " + DestinatairesEnEchec.front() + ".";
    } else {
      t += std::string(CRLF) + "Les destinataires concernés sont :";
      for (const std::string& d : DestinatairesEnEchec) t += std::string(CRLF) + "\t" + d;
    }
  }
  if (NombreIncertains != 0) {
    if (DestinatairesIncertains.size() == 1) {
      t += std::string(CRLF) + TraduireCleFormat("SmtpLotDestinataireIncertain", {DestinatairesIncertains.front()});
    } else {
      t += std::string(CRLF) + TraduireCle("SmtpLotDestinatairesIncertains");
      for (const std::string& d : DestinatairesIncertains) t += std::string(CRLF) + "\t" + d;
    }
  }
  return t;
}

// --- the batch ----------------------------------------------------------------------------

TEnvoiCourriersHtml::TEnvoiCourriersHtml(const std::string& produit, const std::string& xMailer,
                                         const std::string& nomHote, TDateTime maintenant)
    : Horloge([] { return Now(); }),
      DecalageUtc(DecalageUtcLocal),
      CreerClient([] { return std::make_unique<TClientSmtp>(); }),
      XMailer(xMailer),
      numeroLot_(prochainLot++) {
  Word a, m, j, h, mi, s, ms;
  DecodeDateTime(maintenant, a, m, j, h, mi, s, ms);
  char texte[32];
  // Zero padding gives a stamp of 14 digits for a four-digit year, so the rank appended to it in
  // AjouterCourrier can be told apart.
  std::snprintf(texte, sizeof texte, "%04u%02u%02u%02u%02u%02u", a, m, j, h, mi, s);
  Horodatage = texte;
  SuffixeMessageId = "." + produit + "@" + (nomHote.empty() ? NomHoteLocal() : nomHote);
}

std::unique_ptr<TCourrierHtml> TEnvoiCourriersHtml::CreerCourrier(const std::string& base) {
  return std::make_unique<TCourrierHtml>(base);
}

TCourrierHtml* TEnvoiCourriersHtml::AjouterCourrier() {
  // The rank is the size before the mail is added, so the first mail gets 0. The same identifier
  // goes into the boundary and the Message-Id.
  const std::string identifiant = Horodatage + IntToStr(Integer(Courriers.size()));
  // CreerCourrier is virtual, and the casts in the subclasses' AjouterCourrier rely on it
  // returning their own mail class.
  std::unique_ptr<TCourrierHtml> m = CreerCourrier("NouvelleSection" + identifiant);
  m->XMailer = XMailer;
  m->MessageId = identifiant + "." + IntToStr(Integer(numeroLot_)) + SuffixeMessageId;
  Courriers.push_back(std::move(m));
  // The pointer stays valid while the batch grows, since the vector holds pointers to the mails;
  // it dangles once Envoyer has emptied the batch.
  return Courriers.back().get();
}

void TEnvoiCourriersHtml::DaterCourriers() {
  // The clock is read once, so every mail of the batch carries the same date.
  const TDateTime maintenant = Horloge();
  for (auto& m : Courriers) {
    m->DateEnvoi = maintenant;
    m->DecalageUtcMinutes = DecalageUtc(maintenant);
  }
}

TResultat* TEnvoiCourriersHtml::Envoyer() {
  // This test must stay ahead of Vider: a nested call would otherwise clear the mails the outer
  // call is still looping over.
  if (client_) return new TErreurAnnulation("Erreur interne (réentrance)");
  // Empties the batch on every return below, errors included, so a retry needs the mails to be
  // added again. Declared before `client`, it runs after the client is destroyed and then resets
  // client_.
  struct Vider {
    TEnvoiCourriersHtml& lot;
    ~Vider() {
      lot.Courriers.clear();
      lot.client_ = nullptr;
    }
  } vider{*this};
  if (Courriers.empty()) return new TErreur("Il n'y a aucun courrier électronique à envoyer.");
  TypeParametresInternet parametres;
  ObtenirParametresInternet(parametres);
  if (ParametresInternetIncomplets(parametres)) return new TErreurAnnulation("Envoi annulé.");
  std::unique_ptr<TClientSmtp> client = CreerClient();
  client_ = client.get();
  client->DefinirParametres(parametres);
  // The error passes to the caller as the result; no mail has been composed or dated yet.
  if (TErreur* e = client->Connecter()) return e;
  DaterCourriers();
  auto* resultat = new TResultatEnvoiCourriersHtml();
  for (const auto& m : Courriers) {
    TEnvoiMime envoi;
    // A mail whose headers are refused is not handed to the client and gets an error of its own;
    // the loop goes on with the next mail.
    TErreur* e = m->EcrireEntetes(client->Expediteur(), client->RepondreA(), envoi)
                     ? client->Envoyer(envoi)
                     : new TErreur("Un destinataire du courrier électronique est invalide.");
    if (!e)
      resultat->CompterSucces();
    else if (client->Issue() == TIssueEnvoi::SansReponse)
      resultat->AjouterIncertain(e, envoi.Destinataires);
    else
      resultat->AjouterEchec(e, envoi.Destinataires);
  }
  // A failed disconnection is kept as a child but changes no count, so it does not turn a sent
  // batch into an error for EstErreur.
  if (TErreur* e = client->Deconnecter()) resultat->AjouterFils(e);
  return resultat;
}

std::unique_ptr<TCourrierHtml> TEnvoiCourriersImagesHtml::CreerCourrier(const std::string& base) {
  return std::make_unique<TCourrierImagesHtml>(base);
}

void TEnvoiCourriersImagesHtml::DaterCourriers() {
  // The batch composes each mail itself, so callers must not call ComposerCorps beforehand: with
  // the MHTML class, that would attach the printable version twice. The cast holds because
  // CreerCourrier makes this class or one derived from it.
  for (auto& m : Courriers) static_cast<TCourrierImagesHtml*>(m.get())->ComposerCorps();
  TEnvoiCourriersHtml::DaterCourriers();
}

std::unique_ptr<TCourrierHtml> TEnvoiCourriersImagesHtmlMhtml::CreerCourrier(const std::string& base) {
  return std::make_unique<TCourrierImagesHtmlMhtml>(base);
}

// --- a message composed elsewhere ---------------------------------------------------------

bool EnvoyerMessageMime(const std::string& destinataire, const std::string& message, std::string& compteRendu) {
  TypeParametresInternet parametres;
  ObtenirParametresInternet(parametres);
  if (ParametresInternetIncomplets(parametres)) {
    compteRendu = "Envoi annulé.";
    return false;
  }
  // This path does not go through EcrireEntetes, so the line break test is repeated here.
  if (destinataire.find_first_of("\r\n") != std::string::npos) {
    compteRendu = "Un destinataire du courrier électronique est invalide.";
    return false;
  }
  TClientSmtp client;
  client.DefinirParametres(parametres);
  std::unique_ptr<TErreur> erreur(client.Connecter());
  if (erreur) {
    compteRendu = erreur->Message();
    return false;
  }
  // The headers a message needs that the composer leaves to the sender.
  TEnvoiCourriersHtml lot("QUILLON", "");
  // `lot` is never sent; it supplies only the clock, the UTC offset, the stamp and the Message-Id
  // suffix.
  const TDateTime maintenant = lot.Horloge();
  // These lines go directly in front of `message`, which must therefore begin with its own
  // headers. "0.support" stands where a batch mail has its rank and batch number.
  const std::string entetes = "From: " + client.Expediteur() + CRLF + "Date: " +
                              DateRfc822(maintenant, lot.DecalageUtc(maintenant)) + CRLF + "Message-Id: <" +
                              lot.Horodatage + "0.support" + lot.SuffixeMessageId + ">" + CRLF;
  std::unique_ptr<TResultatEnvoiCourriersHtml> resultat(new TResultatEnvoiCourriersHtml());
  erreur.reset(client.Envoyer({{destinataire}, entetes + message}));
  if (erreur) {
    // The text is copied first because release() below hands the error to `resultat`, leaving
    // `erreur` empty.
    const std::string detail = erreur->Message();
    if (client.Issue() == TIssueEnvoi::SansReponse)
      resultat->AjouterIncertain(erreur.release(), {destinataire});
    else
      resultat->AjouterEchec(erreur.release(), {destinataire});
    compteRendu = resultat->Texte() + CRLF + CRLF + "Détail :" + CRLF + detail;
  } else {
    resultat->CompterSucces();
    compteRendu = resultat->Texte();
  }
  // An error on closing is discarded and does not alter the report; deleting a null pointer does
  // nothing.
  delete client.Deconnecter();
  // True only if the mail was sent: a missing reply counts as an error here too.
  return !resultat->EstErreur();
}
