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
  "Tesi di laurea triennale":
    "Bachelorarbeit",
  "Tesi di laurea magistrale":
    "Masterarbeit",
  "Tesi di laurea magistrale a ciclo unico":
    "Abschlussarbeit im einstufigen Masterstudiengang",
  "Tesi di dottorato":
    "Dissertation",
  "Tesi di master":
    "Abschlussarbeit im Weiterbildungsmaster",
  "Elaborato finale":
    "Abschlussprojekt",
  "incluso":
    "enthalten",
  "Titolo":
    "Titel",
  "Puoi cambiarlo quando vuoi":
    "Du kannst ihn jederzeit ändern",
  "Il tuo nome":
    "Dein Name",
  "Tipo":
    "Art",
  "Lingua della tesi":
    "Sprache der Arbeit",
  "Font della tesi":
    "Schrift der Arbeit",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "Aller Text, den du schreibst oder einfügst, wird in diese Schrift umgewandelt. Viele Hochschulen verlangen Times New Roman 12 pt.",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "Jedes Kapitel beginnt mit einer leeren Seite und einer guten Frage.",
  "Inizia a scrivere":
    "Mit dem Schreiben beginnen",
} satisfies Record<string, string>;
