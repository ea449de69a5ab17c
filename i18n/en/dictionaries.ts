// Texts of the custom dictionaries and their settings.
export default {
  "Aggiungi":
    "Add",
  "Aggiunto: {names}":
    "Added: {names}",
  "Attivo":
    "On",
  "Carica da file…":
    "Load from file…",
  "Carica dizionari di ortografia e di sinonimi e contrari in qualsiasi lingua, da un file o da un link web. Il correttore usa quelli di ortografia, l’assistente quelli di sinonimi e contrari.":
    "Load spelling dictionaries and dictionaries of synonyms and antonyms in any language, from a file or a web link. The checker uses the spelling ones, the assistant those of synonyms and antonyms.",
  "Componenti aggiuntivi di Firefox":
    "Firefox Add-ons",
  "Contenuto":
    "Content",
  "Da una pagina di GitHub basta incollare il link del file: Folium scarica la versione grezza. I dizionari restano sul tuo computer, nella cartella dei dati dell’app, e valgono per tutte le tesi.":
    "From a GitHub page just paste the file's link: Folium downloads the raw version. Dictionaries stay on your computer, in the app's data folder, and serve every thesis.",
  "Dizionari":
    "Dictionaries",
  "Dizionari Hunspell della comunità su GitHub":
    "Community Hunspell dictionaries on GitHub",
  "Dizionari di LibreOffice su GitHub":
    "LibreOffice dictionaries on GitHub",
  "Dizionari liberi pronti per {lang}":
    "Free dictionaries ready for {lang}",
  "Dizionari personalizzati":
    "Custom dictionaries",
  "Estensioni di LibreOffice":
    "LibreOffice Extensions",
  "Fonte e licenza":
    "Source and licence",
  "Formati accettati e dove trovare altri dizionari":
    "Accepted formats and where to find more dictionaries",
  "Il file {name} è troppo grande (massimo 80 MB).":
    "The file {name} is too large (80 MB maximum).",
  "Il link {name} porta a una pagina web, non a un dizionario.":
    "The link {name} leads to a web page, not to a dictionary.",
  "Inserisci un indirizzo che inizia con https://":
    "Enter an address starting with https://",
  "Lingua del dizionario":
    "Dictionary language",
  "Lingue della tesi":
    "Thesis languages",
  "Link web":
    "Web link",
  "Nel file {name} non ho trovato parole.":
    "No words found in the file {name}.",
  "Nel file {name} non ho trovato sinonimi né contrari.":
    "No synonyms or antonyms found in the file {name}.",
  "Nell’archivio non c’è nessun dizionario (.dic con .aff) né thesaurus (.dat).":
    "The archive holds no dictionary (.dic with .aff) and no thesaurus (.dat).",
  "Ortografia":
    "Spelling",
  "Ortografia (parole corrette)":
    "Spelling (correct words)",
  "Ortografia: dizionari Hunspell (.dic con il suo .aff), elenchi di parole (.txt, .lst, .csv, .tsv, .json). Sinonimi e contrari: thesaurus MyThes (.dat), tabelle e elenchi (.csv, .tsv, .txt, .json). Estensioni con dizionari: .oxt, .xpi, .zip.":
    "Spelling: Hunspell dictionaries (.dic with its .aff), word lists (.txt, .lst, .csv, .tsv, .json). Synonyms and antonyms: MyThes thesauri (.dat), tables and lists (.csv, .tsv, .txt, .json). Extensions with dictionaries: .oxt, .xpi, .zip.",
  "Per un dizionario Hunspell servono entrambi i file, .dic e .aff, con lo stesso nome.":
    "A Hunspell dictionary needs both files, .dic and .aff, with the same name.",
  "Riconosci dal formato":
    "Recognise from the format",
  "Scarica":
    "Download",
  "Sinonimi e contrari":
    "Synonyms and antonyms",
  "Solo contrari":
    "Antonyms only",
  "Spento":
    "Off",
  "Tutte le lingue":
    "All languages",
  "già aggiunto":
    "already added",
  "ortografia":
    "spelling",
  "sinonimi e contrari":
    "synonyms and antonyms",
  "{n} voci":
    "{n} entries",
};
