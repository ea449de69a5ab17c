export default {
  "Allinea a destra":
    "Rechtsbündig",
  "Allinea a sinistra":
    "Linksbündig",
  "Applica":
    "Übernehmen",
  "Barrato":
    "Durchgestrichen",
  "Capitolo non numerato":
    "Nicht nummeriertes Kapitel",
  "Centra":
    "Zentriert",
  "Citazione":
    "Zitat",
  "Clic per modificare":
    "Zum Bearbeiten klicken",
  "Colore del foglio":
    "Blattfarbe",
  "Corsivo":
    "Kursiv",
  "Didascalia…":
    "Bildunterschrift…",
  "Doppio clic per cambiare fonte o pagina":
    "Doppelklick, um Quelle oder Seite zu ändern",
  "Doppio clic per modificare":
    "Doppelklick zum Bearbeiten",
  "Elenco numerato":
    "Nummerierte Liste",
  "Elenco puntato":
    "Aufzählung",
  "Elimina la nota":
    "Anmerkung löschen",
  "Facoltativo":
    "Optional",
  "Formattazione":
    "Formatierung",
  "Giustifica":
    "Blocksatz",
  "G":
    "F",
  "C":
    "K",
  "S":
    "U",
  "Grassetto":
    "Fett",
  "I video di YouTube vengono incorporati nella versione web; in Word e PDF diventano un link.":
    "YouTube-Videos werden in der Webfassung eingebettet; in Word und PDF werden sie zu einem Link.",
  "Il punto di arrivo di questo rimando è stato eliminato":
    "Das Ziel dieses Querverweises wurde gelöscht",
  "Immagine non trovata nel gestore immagini":
    "Bild in der Bildverwaltung nicht gefunden",
  "Indagine non trovata: è stata eliminata?":
    "Umfrage nicht gefunden: Wurde sie gelöscht?",
  "Indirizzo (URL)":
    "Adresse (URL)",
  "Indirizzo del video":
    "Videoadresse",
  "Indirizzo del video non riconosciuto.":
    "Videoadresse nicht erkannt.",
  "Inserisci":
    "Einfügen",
  "Inserisci link":
    "Link einfügen",
  "Inserisci video":
    "Video einfügen",
  "Intestazione dalla seconda pagina del capitolo":
    "Kopfzeile ab der zweiten Seite des Kapitels",
  "La fonte di questa citazione è stata eliminata":
    "Die Quelle dieses Zitats wurde gelöscht",
  "Larghezza":
    "Breite",
  "Linea separatrice":
    "Trennlinie",
  "Link":
    "Link",
  "Modifica il report":
    "Bericht bearbeiten",
  "Modifica link":
    "Link bearbeiten",
  "Nessuna risposta ancora: il report si riempirà quando arriveranno i risultati.":
    "Noch keine Antworten: Der Bericht füllt sich, sobald Ergebnisse eintreffen.",
  "Nome del segnalibro (es. «Definizione di mobilità dolce»):":
    "Name des Lesezeichens (z. B. «Definition sanfter Mobilität»):",
  "Nota a piè di pagina":
    "Fußnote",
  "Nota vuota":
    "Leere Fußnote",
  "Note del capitolo":
    "Anmerkungen zum Kapitel",
  "Oppure scegli tra le risorse salvate":
    "Oder aus den gespeicherten Ressourcen wählen",
  "Pagina PDF allegata, non modificabile":
    "Angehängte PDF-Seite, gesperrt",
  "Pagina non disponibile":
    "Seite nicht verfügbar",
  "Paragrafo (1.1)":
    "Abschnitt (1.1)",
  "Report dell’indagine":
    "Umfragebericht",
  "Rimuovi dal testo":
    "Aus dem Text entfernen",
  "Rimuovi formattazione":
    "Formatierung entfernen",
  "Rimuovi link":
    "Link entfernen",
  "Ripeti":
    "Wiederholen",
  "Segnalibro":
    "Lesezeichen",
  "Sottolineato":
    "Unterstrichen",
  "Sottoparagrafo (1.1.1)":
    "Unterabschnitt (1.1.1)",
  "Stile del paragrafo":
    "Absatzformat",
  "Testo":
    "Text",
  "Testo del link":
    "Linktext",
  "Testo della nota…":
    "Text der Fußnote…",
  "Titolo del capitolo":
    "Kapiteltitel",
  "Titolo del video":
    "Videotitel",
  "Togli questa pagina dalla tesi":
    "Diese Seite aus der Arbeit entfernen",
  "Vai a: {title}  ({key}+clic)":
    "Gehe zu: {title}  ({key}+Klick)",
  "Vai al richiamo":
    "Zur Verweisstelle",
  "Vai al richiamo nel testo":
    "Zur Verweisstelle im Text",
  "Video":
    "Video",
  "Zoom":
    "Zoom",
  "rimando non valido":
    "ungültiger Verweis",
  "si aggiorna da solo quando cambiano le risposte":
    "aktualisiert sich selbst, wenn sich die Antworten ändern",
} satisfies Record<string, string>;
