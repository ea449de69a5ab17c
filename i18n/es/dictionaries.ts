// Texts of the custom dictionaries and their settings.
export default {
  "Aggiungi":
    "Añadir",
  "Aggiunto: {names}":
    "Añadido: {names}",
  "Attivo":
    "Activo",
  "Carica da file…":
    "Cargar desde archivo…",
  "Carica dizionari di ortografia e di sinonimi e contrari in qualsiasi lingua, da un file o da un link web. Il correttore usa quelli di ortografia, l’assistente quelli di sinonimi e contrari.":
    "Carga diccionarios ortográficos y de sinónimos y antónimos en cualquier idioma, desde un archivo o un enlace web. El corrector usa los ortográficos; el asistente, los de sinónimos y antónimos.",
  "Componenti aggiuntivi di Firefox":
    "Complementos de Firefox",
  "Contenuto":
    "Contenido",
  "Da una pagina di GitHub basta incollare il link del file: Folium scarica la versione grezza. I dizionari restano sul tuo computer, nella cartella dei dati dell’app, e valgono per tutte le tesi.":
    "Desde una página de GitHub basta con pegar el enlace del archivo: Folium descarga la versión sin formato. Los diccionarios se quedan en tu ordenador, en la carpeta de datos de la app, y sirven para todas las tesis.",
  "Dizionari":
    "Diccionarios",
  "Dizionari Hunspell della comunità su GitHub":
    "Diccionarios Hunspell de la comunidad en GitHub",
  "Dizionari di LibreOffice su GitHub":
    "Diccionarios de LibreOffice en GitHub",
  "Dizionari liberi pronti per {lang}":
    "Diccionarios libres listos para {lang}",
  "Dizionari personalizzati":
    "Diccionarios personalizados",
  "Estensioni di LibreOffice":
    "Extensiones de LibreOffice",
  "Fonte e licenza":
    "Fuente y licencia",
  "Formati accettati e dove trovare altri dizionari":
    "Formatos aceptados y dónde encontrar más diccionarios",
  "Il file {name} è troppo grande (massimo 80 MB).":
    "El archivo {name} es demasiado grande (máximo 80 MB).",
  "Il link {name} porta a una pagina web, non a un dizionario.":
    "El enlace {name} lleva a una página web, no a un diccionario.",
  "Inserisci un indirizzo che inizia con https://":
    "Escribe una dirección que empiece por https://",
  "Lingua del dizionario":
    "Idioma del diccionario",
  "Lingue della tesi":
    "Idiomas de la tesis",
  "Link web":
    "Enlace web",
  "Nel file {name} non ho trovato parole.":
    "No he encontrado palabras en el archivo {name}.",
  "Nel file {name} non ho trovato sinonimi né contrari.":
    "No he encontrado sinónimos ni antónimos en el archivo {name}.",
  "Nell’archivio non c’è nessun dizionario (.dic con .aff) né thesaurus (.dat).":
    "El archivo comprimido no contiene ningún diccionario (.dic con .aff) ni tesauro (.dat).",
  "Ortografia":
    "Ortografía",
  "Ortografia (parole corrette)":
    "Ortografía (palabras correctas)",
  "Ortografia: dizionari Hunspell (.dic con il suo .aff), elenchi di parole (.txt, .lst, .csv, .tsv, .json). Sinonimi e contrari: thesaurus MyThes (.dat), tabelle e elenchi (.csv, .tsv, .txt, .json). Estensioni con dizionari: .oxt, .xpi, .zip.":
    "Ortografía: diccionarios Hunspell (.dic con su .aff), listas de palabras (.txt, .lst, .csv, .tsv, .json). Sinónimos y antónimos: tesauros MyThes (.dat), tablas y listas (.csv, .tsv, .txt, .json). Extensiones con diccionarios: .oxt, .xpi, .zip.",
  "Per un dizionario Hunspell servono entrambi i file, .dic e .aff, con lo stesso nome.":
    "Un diccionario Hunspell necesita ambos archivos, .dic y .aff, con el mismo nombre.",
  "Riconosci dal formato":
    "Reconocer por el formato",
  "Scarica":
    "Descargar",
  "Sinonimi e contrari":
    "Sinónimos y antónimos",
  "Solo contrari":
    "Solo antónimos",
  "Spento":
    "Desactivado",
  "Tutte le lingue":
    "Todos los idiomas",
  "già aggiunto":
    "ya añadido",
  "ortografia":
    "ortografía",
  "sinonimi e contrari":
    "sinónimos y antónimos",
  "{n} voci":
    "{n} entradas",
};
