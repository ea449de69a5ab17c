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
} satisfies Record<string, string>;
