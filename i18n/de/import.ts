// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "1 Seite von «{file}» angehängt, nicht bearbeitbar",
  "Alla pagina":
    "Bis Seite",
  "Allegato originale, non modificabile":
    "Originalanhang, nicht bearbeitbar",
  "Allego il documento originale…":
    "Originaldokument wird angehängt…",
  "Capitolo":
    "Kapitel",
  "Come vuoi inserire il documento nella tesi?":
    "Wie soll das Dokument in die Arbeit eingefügt werden?",
  "Dalla pagina":
    "Von Seite",
  "Dalla pagina alla pagina":
    "Von Seite bis Seite",
  "Documenti":
    "Dokumente",
  "Dove":
    "Wo",
  "Durante l’importazione è stata aperta un’altra tesi":
    "Während des Imports wurde eine andere Arbeit geöffnet",
  "I titoli diventano capitoli, il testo prende il font scelto":
    "Überschriften werden zu Kapiteln, der Text übernimmt die gewählte Schrift",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "Das PDF enthält keinen Text (es ist ein Scan): Lege die Arbeit an und hänge es als gesperrte Seiten an",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "Das PDF ist passwortgeschützt: Öffne es, speichere es ohne Schutz und versuche es erneut",
  "Il file non è un documento Word leggibile":
    "Die Datei ist kein lesbares Word-Dokument",
  "Il file non è un testo leggibile: si importano documenti Word (.docx), PDF, Markdown, pagine web e testo":
    "Die Datei ist kein lesbarer Text: Importiert werden Word-Dokumente (.docx), PDF, Markdown, Webseiten und Text",
  "Il file è troppo grande per essere importato":
    "Die Datei ist zu groß für den Import",
  "Il testo diventa parte della tesi, con paragrafi e titoli: lo puoi correggere, citare e tradurre. Impaginazione, immagini e tabelle dell’originale non vengono conservate.":
    "Der Text wird Teil der Arbeit, mit Absätzen und Überschriften: Du kannst ihn korrigieren, zitieren und übersetzen. Layout, Bilder und Tabellen des Originals bleiben nicht erhalten.",
  "Immagine importata":
    "Importiertes Bild",
  "Importa Word, PDF, Markdown…":
    "Word, PDF, Markdown importieren…",
  "Importa da Word, PDF o Markdown":
    "Aus Word, PDF oder Markdown importieren",
  "Importa un PDF":
    "PDF importieren",
  "Importati {n} capitoli da {file}":
    "{n} Kapitel aus {file} importiert",
  "Importazione in corso…":
    "Import läuft…",
  "Importazione non riuscita: {msg}":
    "Import fehlgeschlagen: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "Diese Seiten enthalten keinen Text zum Übernehmen (vielleicht ein Scan): Hänge sie als gesperrte Seiten an.",
  "In un nuovo capitolo «{title}»":
    "In einem neuen Kapitel «{title}»",
  "La tesi è stata chiusa durante l’importazione":
    "Die Arbeit wurde während des Imports geschlossen",
  "Le pagine entrano nel capitolo così come sono, una per pagina, e non si possono modificare. In fondo a ogni pagina compare la dicitura qui sotto.":
    "Die Seiten kommen unverändert ins Kapitel, eine pro Seite, und können nicht bearbeitet werden. Am Fuß jeder Seite steht der Hinweis unten.",
  "Leggo il testo: pagina {i} di {n}":
    "Text wird gelesen: Seite {i} von {n}",
  "Leggo il testo…":
    "Text wird gelesen…",
  "Nel capitolo aperto, dove si trova il cursore":
    "Im geöffneten Kapitel, an der Cursorposition",
  "Pagine":
    "Seiten",
  "Premessa":
    "Vorbemerkung",
  "Preparo le pagine: {i} di {n}":
    "Seiten werden vorbereitet: {i} von {n}",
  "Questo PDF non contiene testo (è una scansione): si può solo allegare.":
    "Dieses PDF enthält keinen Text (es ist ein Scan): Es kann nur angehängt werden.",
  "Solo alcune":
    "Nur einige",
  "Tesi creata da {file}: {n} capitoli":
    "Arbeit aus {file} erstellt: {n} Kapitel",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "Text von «{file}» in die Arbeit übernommen: Du kannst ihn jetzt bearbeiten",
  "Testo integrato e modificabile":
    "Übernommener, bearbeitbarer Text",
  "Tutte ({n})":
    "Alle ({n})",
  "{n} pagine di «{file}» allegate, non modificabili":
    "{n} Seiten von «{file}» angehängt, nicht bearbeitbar",
} satisfies Record<string, string>;
