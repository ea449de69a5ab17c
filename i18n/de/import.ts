// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "1 Seite von «{file}» angehängt, nicht bearbeitbar",
  "Allego il documento originale…":
    "Originaldokument wird angehängt…",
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
  "Importati {n} capitoli da {file}":
    "{n} Kapitel aus {file} importiert",
  "Importazione non riuscita: {msg}":
    "Import fehlgeschlagen: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "Diese Seiten enthalten keinen Text zum Übernehmen (vielleicht ein Scan): Hänge sie als gesperrte Seiten an.",
  "La tesi è stata chiusa durante l’importazione":
    "Die Arbeit wurde während des Imports geschlossen",
  "Leggo il testo: pagina {i} di {n}":
    "Text wird gelesen: Seite {i} von {n}",
  "Leggo il testo…":
    "Text wird gelesen…",
  "Premessa":
    "Vorbemerkung",
  "Preparo le pagine: {i} di {n}":
    "Seiten werden vorbereitet: {i} von {n}",
  "Tesi creata da {file}: {n} capitoli":
    "Arbeit aus {file} erstellt: {n} Kapitel",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "Text von «{file}» in die Arbeit übernommen: Du kannst ihn jetzt bearbeiten",
  "{n} pagine di «{file}» allegate, non modificabili":
    "{n} Seiten von «{file}» angehängt, nicht bearbeitbar",
} satisfies Record<string, string>;
