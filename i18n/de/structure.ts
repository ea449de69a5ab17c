export default {
  "Pagine misurate nell’anteprima di stampa":
    "In der Druckvorschau gemessene Seiten",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "Geschätzte Seiten: die genaue Zahl erscheint nach der PDF-Vorschau",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "Kapitel „{title}“ aufgenommen: mit den Pfeiltasten verschieben, Eingabe zum Ablegen, Esc zum Abbrechen.",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "Kapitel „{title}“ an Position {n} von {total} verschoben.",
  "Spostamento annullato.":
    "Verschieben abgebrochen.",
  "Posizione {n} di {total}":
    "Position {n} von {total}",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "Das Kapitel „{title}“ löschen? Das lässt sich nicht rückgängig machen.",
  "Aggiungi capitolo dopo quello aperto":
    "Kapitel nach dem geöffneten hinzufügen",
  "Sposta il capitolo {title}":
    "Kapitel {title} verschieben",
  "Capitolo {n}":
    "Kapitel {n}",
  "Non numerato":
    "Nicht nummeriert",
  "Sposta su":
    "Nach oben",
  "Sposta giù":
    "Nach unten",
  "Elimina capitolo":
    "Kapitel löschen",
  "Numerato: clic per escluderlo dalla numerazione":
    "Nummeriert: klicken, um es von der Nummerierung auszunehmen",
  "Non numerato: clic per numerarlo":
    "Nicht nummeriert: klicken, um es zu nummerieren",
  "pag.":
    "S.",
  "pagg.":
    "S.",
  "parola":
    "Wort",
  "parole":
    "Wörter",
  "{n} giorni alla consegna":
    "{n} Tage bis zur Abgabe",
  "Consegna oggi":
    "Abgabe heute",
  "Scadenza passata":
    "Abgabefrist verstrichen",
  "1 parola":
    "1 Wort",
  "{n} parole":
    "{n} Wörter",
  "1 pagina":
    "1 Seite",
  "{n} pagine":
    "{n} Seiten",
  "{n}% dell’obiettivo":
    "{n} % des Ziels",
  "Impostazioni della tesi":
    "Einstellungen der Arbeit",
} satisfies Record<string, string>;
