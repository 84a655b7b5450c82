#include "aide.h"

const char texteaide[] = R"(Usage : halvoran-table COMMANDE [ARGUMENTS] [OPTIONS]

Les calculs de la fenêtre de Halvoran pour beaucoup de jours ou de mesures à la
fois, avec les mêmes textes : les nombres, les avertissements et les messages
d'erreur y sont écrits exactement comme la fenêtre les montre.

Commandes :
  jours DEBUT [FIN]     une ligne par jour, de DEBUT à FIN inclus (dates AAAA-MM-JJ,
                        du 0100-01-01 au 9999-12-31 ; FIN vaut DEBUT par défaut) :
                        la date, le numéro du jour, la déclinaison et l'ascension
                        droite, ou le message d'erreur du jour où elle ne se calcule
                        pas
  rayon                 la mesure : le rayon de la Terre à partir de la hauteur de
                        l'œil (m), de la latitude (°), de la durée entre les deux
                        couchers (s) et de la déclinaison du Soleil (°)
  duree                 la prévision : la durée entre les deux couchers à partir de
                        la hauteur (m), de la latitude (°), de la déclinaison (°)
                        et du rayon de la Terre (km)
  image ANNEE FICHIER   la déclinaison au fil de l'année ANNEE (100 à 9999), dessinée
                        dans FICHIER, en PNG ou en SVG selon qu'il finit par .png ou
                        .svg ; un fichier est remplacé d'un coup, un tube nommé ou
                        un périphérique reçoit l'image directement, un lien est suivi

Les quatre nombres de rayon et de duree se donnent tous par les options
ci-dessous, ou, sans aucune de ces options, sur l'entrée standard : une ligne
par mesure, quatre champs dans l'ordre ci-dessus (celui des colonnes du cadre
de la fenêtre), séparés par des tabulations (des cellules copiées d'un tableur)
ou par des points-virgules. Les lignes finissent par LF ou CR LF ; une ligne
vide, ou dont tous les champs sont vides, est sautée. Chaque nombre est lu
comme la fenêtre le lit, avec le séparateur décimal en vigueur, sans séparateur
de milliers : un texte que la fenêtre refuse est refusé ici avec le même
message. Une ligne qui n'est pas en UTF-8, qui n'a pas quatre champs ou dont
un champ est vide reçoit un message qui le dit. Chaque ligne est calculée et
écrite avant que la suivante soit lue : la mémoire ne croît pas avec l'entrée.

Options :
  --hauteur H           hauteur de l'œil au-dessus du premier point de visée, m
  --latitude PHI        latitude, degrés
  --duree T             (rayon) durée entre les deux couchers, s
  --rayon R             (duree) rayon de la Terre, km
  --declinaison DELTA   déclinaison du Soleil, degrés
  --format FORMAT       texte (colonnes alignées ; par défaut sur un terminal),
                        csv (RFC 4180, ligne de titres, champs séparés par « ; »
                        quand le séparateur décimal est la virgule, par « , »
                        sinon ; par défaut hors d'un terminal) ou json (un tableau,
                        un objet par ligne, les nombres aussi en valeurs brutes,
                        null à la place d'une erreur ou d'un avertissement)
  --separateur SEP      séparateur décimal, « , » ou « . », des nombres lus et
                        écrits ; par défaut celui des réglages régionaux (LC_ALL,
                        LC_NUMERIC, LANG ; sous Windows, ceux du Panneau de
                        configuration)
  --marque, --sans-marque
                        (csv) avec ou sans la marque d'ordre des octets UTF-8 (BOM)
                        en tête : Excel sous Windows lit alors les accents, qu'il
                        lirait sinon en Windows-1252 (« Ã© » pour « é ») ; par
                        défaut avec sous Windows, sans ailleurs. Une entrée qui
                        commence par cette marque (« CSV UTF-8 ») est lue de même

Au-delà des chiffres de la fenêtre (rayon et duree ; sans ces options, les
chiffres sont exactement ceux de la fenêtre) :
  --u-hauteur U, --u-latitude U, --u-duree U, --u-declinaison U, --u-rayon U
                        incertitude-type de chaque nombre, dans son unité ; une
                        ligne de l'entrée peut aussi donner les siennes en quatre
                        champs de plus, dans le même ordre. Le résultat reçoit son
                        incertitude-type au premier ordre (GUM, JCGM 100),
                        l'intervalle à 95 %, la part de chaque nombre et la plus
                        grande
  --hauteur-basse H1    hauteur de l'œil bas (l'observateur couché) au-dessus de
                        la surface de l'horizon, m : la géométrie exacte de deux
                        hauteurs, au lieu de prendre le premier point de visée à
                        la surface ; --hauteur est alors celle de l'œil haut
  --u-hauteur-basse U   son incertitude-type
  --refraction KAPPA    coefficient de réfraction de l'air entre l'eau et l'œil
                        (environ 0,13) : le rayon trouvé est multiplié par 1 - KAPPA
  --monte-carlo N       N tirages (JCGM 101) : moyenne, incertitude et intervalle
                        à 95 % des tirages, et l'avis qu'ils donnent du premier
                        ordre ; sans cette option, 2000 tirages vérifient le
                        premier ordre quand il semble douteux (Soleil presque
                        rasant, grande incertitude relative, œil bas à la surface)
  --graine S            graine des tirages (1 par défaut) : les mêmes tirages sur
                        tout système
  -h, --aide, --help    cette aide
  --version             la version

Code de retour : 0 quand chaque ligne a été calculée ; 1 quand au moins une
ligne donne une erreur ou un avertissement (les autres lignes sont écrites
quand même), quand la lecture ou l'écriture échoue, ou quand le lecteur de la
sortie standard s'en va (... | head) : le programme s'arrête alors sans rien
dire ; 2 pour une erreur d'utilisation.

Exemples :
  halvoran-table jours 2024-03-19 2024-03-22
  halvoran-table jours 1901-01-01 2100-12-31 --format csv > declinaisons.csv
  printf '1,3;45;12,39;0\n' | LANG=fr_FR.UTF-8 halvoran-table rayon
  halvoran-table duree --hauteur 1.3 --latitude 45 --declinaison 20 --rayon 6371 --separateur .
  halvoran-table rayon --hauteur 1,7 --latitude 45 --duree 9 --declinaison 10 \
      --hauteur-basse 0,2 --u-duree 0,3 --u-hauteur-basse 0,05 --monte-carlo 10000
  halvoran-table image 2024 declinaison-2024.svg

Voir aussi : man halvoran-table.
)";

const char renvoiaide[] = "Essayez « halvoran-table --aide » pour en savoir plus.\n";
