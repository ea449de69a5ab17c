export default {
  "Pagine misurate nell’anteprima di stampa":
    "Pages measured in the print preview",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "Estimated pages: the exact number appears after the PDF preview",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "Chapter “{title}” picked up: use the arrow keys to move it, Enter to drop it, Esc to cancel.",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "Chapter “{title}” moved to position {n} of {total}.",
  "Spostamento annullato.":
    "Move cancelled.",
  "Posizione {n} di {total}":
    "Position {n} of {total}",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "Delete the chapter “{title}”? This cannot be undone.",
  "Aggiungi capitolo dopo quello aperto":
    "Add a chapter after the open one",
  "Sposta il capitolo {title}":
    "Move the chapter {title}",
  "Capitolo {n}":
    "Chapter {n}",
  "Non numerato":
    "Unnumbered",
  "Sposta su":
    "Move up",
  "Sposta giù":
    "Move down",
  "Elimina capitolo":
    "Delete chapter",
  "Numerato: clic per escluderlo dalla numerazione":
    "Numbered: click to leave it out of the numbering",
  "Non numerato: clic per numerarlo":
    "Unnumbered: click to number it",
  "pag.":
    "page",
  "pagg.":
    "pages",
  "parola":
    "word",
  "parole":
    "words",
  "{n} giorni alla consegna":
    "{n} days to the deadline",
  "Consegna oggi":
    "Due today",
  "Scadenza passata":
    "Deadline passed",
  "1 parola":
    "1 word",
  "{n} parole":
    "{n} words",
  "1 pagina":
    "1 page",
  "{n} pagine":
    "{n} pages",
  "{n}% dell’obiettivo":
    "{n}% of the goal",
  "Impostazioni della tesi":
    "Thesis settings",
  "Tesi di laurea triennale":
    "Bachelor’s thesis",
  "Tesi di laurea magistrale":
    "Master’s thesis",
  "Tesi di laurea magistrale a ciclo unico":
    "Single-cycle master’s thesis",
  "Tesi di dottorato":
    "Doctoral thesis",
  "Tesi di master":
    "Postgraduate master’s thesis",
  "Elaborato finale":
    "Final project",
  "incluso":
    "included",
  "Titolo":
    "Title",
  "Puoi cambiarlo quando vuoi":
    "You can change it whenever you like",
  "Il tuo nome":
    "Your name",
  "Tipo":
    "Kind",
  "Lingua della tesi":
    "Language of the thesis",
  "Font della tesi":
    "Thesis font",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "All the text you write or paste will be set in this font. Many universities ask for Times New Roman 12 pt.",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "Every chapter begins with a blank page and a good question.",
  "Inizia a scrivere":
    "Start writing",
} satisfies Record<string, string>;
