// Texts of the custom dictionaries and their settings.
export default {
  "Aggiungi":
    "Hinzufügen",
  "Aggiunto: {names}":
    "Hinzugefügt: {names}",
  "Attivo":
    "Aktiv",
  "Carica da file…":
    "Aus Datei laden…",
  "Carica dizionari di ortografia e di sinonimi e contrari in qualsiasi lingua, da un file o da un link web. Il correttore usa quelli di ortografia, l’assistente quelli di sinonimi e contrari.":
    "Lade Rechtschreibwörterbücher und Wörterbücher für Synonyme und Gegenwörter in jeder Sprache, aus einer Datei oder über einen Weblink. Die Prüfung nutzt die Rechtschreibwörterbücher, der Assistent die für Synonyme und Gegenwörter.",
  "Componenti aggiuntivi di Firefox":
    "Firefox-Add-ons",
  "Contenuto":
    "Inhalt",
  "Da una pagina di GitHub basta incollare il link del file: Folium scarica la versione grezza. I dizionari restano sul tuo computer, nella cartella dei dati dell’app, e valgono per tutte le tesi.":
    "Von einer GitHub-Seite genügt der Link der Datei: Folium lädt die Rohfassung. Die Wörterbücher bleiben auf deinem Computer, im Datenordner der App, und gelten für alle Arbeiten.",
  "Dizionari":
    "Wörterbücher",
  "Dizionari Hunspell della comunità su GitHub":
    "Hunspell-Wörterbücher der Community auf GitHub",
  "Dizionari di LibreOffice su GitHub":
    "LibreOffice-Wörterbücher auf GitHub",
  "Dizionari liberi pronti per {lang}":
    "Freie Wörterbücher für {lang}",
  "Dizionari personalizzati":
    "Eigene Wörterbücher",
  "Estensioni di LibreOffice":
    "LibreOffice-Erweiterungen",
  "Fonte e licenza":
    "Quelle und Lizenz",
  "Formati accettati e dove trovare altri dizionari":
    "Angenommene Formate und wo es weitere Wörterbücher gibt",
  "Il file {name} è troppo grande (massimo 80 MB).":
    "Die Datei {name} ist zu groß (höchstens 80 MB).",
  "Il link {name} porta a una pagina web, non a un dizionario.":
    "Der Link {name} führt zu einer Webseite, nicht zu einem Wörterbuch.",
  "Inserisci un indirizzo che inizia con https://":
    "Gib eine Adresse ein, die mit https:// beginnt",
  "Lingua del dizionario":
    "Sprache des Wörterbuchs",
  "Lingue della tesi":
    "Sprachen der Arbeit",
  "Link web":
    "Weblink",
  "Nel file {name} non ho trovato parole.":
    "In der Datei {name} wurden keine Wörter gefunden.",
  "Nel file {name} non ho trovato sinonimi né contrari.":
    "In der Datei {name} wurden keine Synonyme oder Gegenwörter gefunden.",
  "Nell’archivio non c’è nessun dizionario (.dic con .aff) né thesaurus (.dat).":
    "Das Archiv enthält kein Wörterbuch (.dic mit .aff) und keinen Thesaurus (.dat).",
  "Ortografia":
    "Rechtschreibung",
  "Ortografia (parole corrette)":
    "Rechtschreibung (richtige Wörter)",
  "Ortografia: dizionari Hunspell (.dic con il suo .aff), elenchi di parole (.txt, .lst, .csv, .tsv, .json). Sinonimi e contrari: thesaurus MyThes (.dat), tabelle e elenchi (.csv, .tsv, .txt, .json). Estensioni con dizionari: .oxt, .xpi, .zip.":
    "Rechtschreibung: Hunspell-Wörterbücher (.dic mit zugehöriger .aff), Wortlisten (.txt, .lst, .csv, .tsv, .json). Synonyme und Gegenwörter: MyThes-Thesauri (.dat), Tabellen und Listen (.csv, .tsv, .txt, .json). Erweiterungen mit Wörterbüchern: .oxt, .xpi, .zip.",
  "Per un dizionario Hunspell servono entrambi i file, .dic e .aff, con lo stesso nome.":
    "Ein Hunspell-Wörterbuch braucht beide Dateien, .dic und .aff, mit demselben Namen.",
  "Riconosci dal formato":
    "Am Format erkennen",
  "Scarica":
    "Herunterladen",
  "Sinonimi e contrari":
    "Synonyme und Gegenwörter",
  "Solo contrari":
    "Nur Gegenwörter",
  "Spento":
    "Aus",
  "Tutte le lingue":
    "Alle Sprachen",
  "già aggiunto":
    "bereits hinzugefügt",
  "ortografia":
    "Rechtschreibung",
  "sinonimi e contrari":
    "Synonyme und Gegenwörter",
  "{n} voci":
    "{n} Einträge",
};
