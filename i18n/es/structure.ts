export default {
  "Pagine misurate nell’anteprima di stampa":
    "Páginas medidas en la vista previa de impresión",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "Páginas estimadas: el número exacto aparece tras la vista previa PDF",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "Capítulo «{title}» tomado: usa las flechas para moverlo, Intro para soltarlo, Esc para cancelar.",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "Capítulo «{title}» movido a la posición {n} de {total}.",
  "Spostamento annullato.":
    "Movimiento cancelado.",
  "Posizione {n} di {total}":
    "Posición {n} de {total}",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "¿Eliminar el capítulo «{title}»? La operación no se puede deshacer.",
  "Aggiungi capitolo dopo quello aperto":
    "Añadir capítulo después del abierto",
  "Sposta il capitolo {title}":
    "Mover el capítulo {title}",
  "Capitolo {n}":
    "Capítulo {n}",
  "Non numerato":
    "Sin numerar",
  "Sposta su":
    "Subir",
  "Sposta giù":
    "Bajar",
  "Elimina capitolo":
    "Eliminar capítulo",
  "Numerato: clic per escluderlo dalla numerazione":
    "Numerado: haz clic para excluirlo de la numeración",
  "Non numerato: clic per numerarlo":
    "Sin numerar: haz clic para numerarlo",
  "pag.":
    "pág.",
  "pagg.":
    "págs.",
  "parola":
    "palabra",
  "parole":
    "palabras",
  "{n} giorni alla consegna":
    "{n} días para la entrega",
  "Consegna oggi":
    "Entrega hoy",
  "Scadenza passata":
    "Plazo vencido",
  "1 parola":
    "1 palabra",
  "{n} parole":
    "{n} palabras",
  "1 pagina":
    "1 página",
  "{n} pagine":
    "{n} páginas",
  "{n}% dell’obiettivo":
    "{n} % del objetivo",
  "Impostazioni della tesi":
    "Ajustes de la tesis",
  "Tesi di laurea triennale":
    "Trabajo de fin de grado",
  "Tesi di laurea magistrale":
    "Trabajo de fin de máster",
  "Tesi di laurea magistrale a ciclo unico":
    "Tesina de máster de ciclo único",
  "Tesi di dottorato":
    "Tesis doctoral",
  "Tesi di master":
    "Tesina de máster de posgrado",
  "Elaborato finale":
    "Proyecto final",
  "incluso":
    "incluida",
  "Titolo":
    "Título",
  "Puoi cambiarlo quando vuoi":
    "Puedes cambiarlo cuando quieras",
  "Il tuo nome":
    "Tu nombre",
  "Tipo":
    "Tipo",
  "Lingua della tesi":
    "Idioma de la tesis",
  "Font della tesi":
    "Fuente de la tesis",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "Todo el texto que escribas o pegues se convertirá a esta fuente. Muchas universidades piden Times New Roman 12 pt.",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "Cada capítulo empieza con una página en blanco y una buena pregunta.",
  "Inizia a scrivere":
    "Empezar a escribir",
} satisfies Record<string, string>;
