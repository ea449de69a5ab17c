// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "Kapitel",
  "Documenti":
    "Dokumente",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "Das PDF enthält keinen Text (es ist ein Scan): Lege die Arbeit an und hänge es als gesperrte Seiten an",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "Das PDF ist passwortgeschützt: Öffne es, speichere es ohne Schutz und versuche es erneut",
  "Il file non è un documento Word leggibile":
    "Die Datei ist kein lesbares Word-Dokument",
  "Il file è troppo grande per essere importato":
    "Die Datei ist zu groß für den Import",
  "Immagine importata":
    "Importiertes Bild",
  "Premessa":
    "Vorbemerkung",
} satisfies Record<string, string>;
