#include "framework/MiseAJourModule.h"

#include <curl/curl.h>

#include <filesystem>
#include <mutex>
#include <vector>

#include "framework/ModulesRessources.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

namespace {

// Module files are read whole; a bigger download is no module of ours.
constexpr std::size_t kTailleModuleMax = 256u << 20;
constexpr char kAgent[] = "Module de traduction Quillon Savaret";
constexpr long kDelaiConnexionSecondes = 30;
// A transfer slower than this for this long is given up.
constexpr long kDebitMinimal = 1024;
constexpr long kDelaiDebitSecondes = 60;

struct TReception {
  std::string* Contenu;
  std::size_t TailleMax;
};

std::size_t Recevoir(char* donnees, std::size_t taille, std::size_t nombre, void* utilisateur) {
  auto* r = static_cast<TReception*>(utilisateur);
  const std::size_t n = taille * nombre;
  if (n > r->TailleMax - r->Contenu->size()) return 0;  // stops the transfer
  r->Contenu->append(donnees, n);
  return n;
}

void InitialiserCurl() {
  static std::once_flag fait;
  std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

TTelechargementHook TelechargementModuleHook{TelechargerHttps};

bool UrlHttps(std::string_view url) {
  constexpr std::string_view kSchema = "https://";
  return url.size() > kSchema.size() && CompareText(std::string(url.substr(0, kSchema.size())),
                                                    std::string(kSchema)) == 0;
}

bool TelechargerHttps(const std::string& url, std::size_t tailleMax, std::string& contenu, std::string& erreur) {
  contenu.clear();
  if (!UrlHttps(url)) {
    erreur = "not an https URL";
    return false;
  }
  InitialiserCurl();
  CURL* c = curl_easy_init();
  if (!c) {
    erreur = "libcurl could not start";
    return false;
  }
  char tampon[CURL_ERROR_SIZE] = {};
  TReception reception{&contenu, tailleMax};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, tampon);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_PROXY, "");  // direct access
  curl_easy_setopt(c, CURLOPT_USERAGENT, kAgent);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kDelaiConnexionSecondes);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, kDebitMinimal);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kDelaiDebitSecondes);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(tailleMax));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Recevoir);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &reception);
  // A cached copy on the way is revalidated against the server.
  curl_slist* entetes = curl_slist_append(nullptr, "Cache-Control: no-cache");
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes);

  const CURLcode code = curl_easy_perform(c);
  long statut = 0;
  curl_off_t longueur = -1;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
  curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &longueur);
  curl_easy_cleanup(c);
  curl_slist_free_all(entetes);

  if (code != CURLE_OK) {
    erreur = *tampon ? tampon : curl_easy_strerror(code);
  } else if (statut != 200) {
    erreur = "HTTP status " + std::to_string(statut);
  } else if (longueur < 0) {
    erreur = "no content length";
  } else if (static_cast<std::size_t>(longueur) != contenu.size()) {
    erreur = "short read";
  } else {
    return true;
  }
  contenu.clear();
  return false;
}

bool ModuleLangueValide(std::string_view octets, std::string& erreur) {
  std::vector<TRessourceModule> ressources;
  if (!LireModuleLangue(octets, ressources, erreur)) return false;
  for (const TRessourceModule& r : ressources)
    if (CompareText(r.Type, kTypeRessourceTexte) == 0 && CompareText(r.Nom, "CHAINES") == 0) return true;
  erreur = "no CHAINES text";
  return false;
}

bool MettreAJourModuleLangue(const std::string& fichier, const std::string& prefixeUrl, std::string& erreur) {
  if (prefixeUrl.empty()) {
    erreur = "no update location";
    return false;
  }
  const std::string url = prefixeUrl + ExtractFileName(fichier);
  if (!UrlHttps(url)) {
    erreur = "update location refused: not https";
    return false;
  }
  std::string contenu;
  if (!TelechargementModuleHook(url, kTailleModuleMax, contenu, erreur)) return false;
  if (contenu.size() > kTailleModuleMax) {
    erreur = "module too big";
    return false;
  }
  if (!ModuleLangueValide(contenu, erreur)) return false;
  unsigned mode = 0644;
  std::error_code ec;
  const auto etat = std::filesystem::status(fichier, ec);
  if (!ec && std::filesystem::exists(etat)) mode = static_cast<unsigned>(etat.permissions()) & 07777;
  if (const int e = WriteFileAtomically(fichier, contenu, mode, true)) {
    erreur = SysErrorMessage(e);
    return false;
  }
  erreur.clear();
  return true;
}
