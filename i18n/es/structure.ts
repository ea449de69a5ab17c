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
  "Tipo di tesi":
    "Tipo de tesis",
  "Sottotitolo":
    "Subtítulo",
  "Candidato/a":
    "Candidato/a",
  "Matricola":
    "Número de matrícula",
  "Università degli Studi di…":
    "Universidad de…",
  "Dipartimento / Facoltà":
    "Departamento / Facultad",
  "Corso di laurea":
    "Titulación",
  "Relatore/Relatrice":
    "Director/a",
  "Prof. …":
    "Prof. …",
  "Correlatore/Correlatrice":
    "Codirector/a",
  "Anno accademico":
    "Curso académico",
  "2025/26":
    "2025/26",
  "All’inizio, dopo la dedica":
    "Al principio, después de la dedicatoria",
  "Alla fine della tesi":
    "Al final de la tesis",
  "Dedica":
    "Dedicatoria",
  "Viene impaginata da sola, su una pagina dopo il frontespizio, allineata a destra.":
    "Se compone sola, en una página tras la portada, alineada a la derecha.",
  "Ringraziamenti":
    "Agradecimientos",
  "Posizione dei ringraziamenti":
    "Posición de los agradecimientos",
  "Includi l’indice nell’esportazione":
    "Incluir el índice al exportar",
  "Obiettivo di parole":
    "Objetivo de palabras",
  "Una tesi triennale va di solito da 10.000 a 25.000 parole, una magistrale da 25.000 a 50.000: verifica il regolamento del tuo corso.":
    "Un trabajo de grado suele tener de 10.000 a 25.000 palabras y uno de máster de 25.000 a 50.000: consulta el reglamento de tu titulación.",
  "Data di consegna":
    "Fecha de entrega",
  "Il conto alla rovescia compare in fondo alla barra laterale.":
    "La cuenta atrás aparece al pie de la barra lateral.",
  "Sinistra":
    "Izquierda",
  "Centro":
    "Centro",
  "Destra":
    "Derecha",
  "vuoto":
    "vacío",
  "Stato dell’arte":
    "Estado de la cuestión",
  "Anteprima di una pagina dispari":
    "Vista previa de una página impar",
  "Scegli cosa mostrare in alto e in basso in ogni pagina. Fai clic su un campo e poi su un segnaposto per inserirlo.":
    "Elige qué mostrar arriba y abajo de cada página. Haz clic en un campo y luego en un marcador para insertarlo.",
  "Intestazione":
    "Encabezado",
  "Piè di pagina":
    "Pie de página",
  "Nascondi l’intestazione sulla prima pagina di ogni capitolo":
    "Ocultar el encabezado en la primera página de cada capítulo",
  "Pagine affiancate (stampa fronte-retro): sinistra e destra si scambiano sulle pagine pari":
    "Páginas enfrentadas (impresión a doble cara): izquierda y derecha se intercambian en las páginas pares",
  "{font} è un font di sistema: su computer dove non è installato viene sostituito da uno simile. I font con l’etichetta «incluso» funzionano ovunque.":
    "{font} es una fuente del sistema: en los ordenadores donde no está instalada se sustituye por otra parecida. Las fuentes con la etiqueta «incluida» funcionan en todas partes.",
  "Corpo del testo (pt)":
    "Tamaño del texto (pt)",
  "Interlinea":
    "Interlineado",
  "Formato carta":
    "Tamaño del papel",
  "Con queste impostazioni una pagina contiene circa {n} parole: il conteggio delle pagine nella barra laterale è una stima basata su questo valore.":
    "Con estos ajustes una página contiene unas {n} palabras: el recuento de páginas de la barra lateral es una estimación basada en este valor.",
  "Colore libero":
    "Color libre",
  "Colori usati di recente":
    "Colores usados recientemente",
  "Temperatura":
    "Temperatura",
  "Calda · 2700 K":
    "Cálida · 2700 K",
  "Neutra · 6500 K":
    "Neutra · 6500 K",
  "Fredda · 10000 K":
    "Fría · 10000 K",
  "Bianco":
    "Blanco",
  "Foglio scuro: il testo diventa chiaro per restare leggibile.":
    "Hoja oscura: el texto se vuelve claro para seguir siendo legible.",
  "Usa il colore del foglio anche nel PDF e nelle esportazioni":
    "Usar el color de la hoja también en el PDF y las exportaciones",
  "Se è spento, il colore serve solo mentre scrivi: PDF, stampa e documenti esportati restano su carta bianca.":
    "Si está desactivado, el color solo sirve mientras escribes: el PDF, la impresión y los documentos exportados quedan en papel blanco.",
  "Word mostra il colore della pagina sullo schermo ma lo stampa solo se nelle sue opzioni di stampa sono attivi i colori e le immagini di sfondo.":
    "Word muestra el color de página en pantalla, pero solo lo imprime si en sus opciones de impresión están activados los colores e imágenes de fondo.",
  "Fatto":
    "Hecho",
  "A4 (21 × 29,7 cm)":
    "A4 (21 × 29,7 cm)",
  "B5 (17,6 × 25 cm)":
    "B5 (17,6 × 25 cm)",
  "A5 (14,8 × 21 cm)":
    "A5 (14,8 × 21 cm)",
  "Letter (USA)":
    "Carta (EE. UU.)",
  "Margine superiore (cm)":
    "Margen superior (cm)",
  "Margine inferiore (cm)":
    "Margen inferior (cm)",
  "Margine interno / rilegatura (cm)":
    "Margen interior / encuadernación (cm)",
  "Margine esterno (cm)":
    "Margen exterior (cm)",
  "Titolo tesi":
    "Título de la tesis",
  "Autore":
    "Autor",
  "Capitolo corrente":
    "Capítulo actual",
  "N. pagina":
    "N.º de página",
  "Totale pagine":
    "Total de páginas",
  "Relatore":
    "Director/a",
  "Dati e frontespizio":
    "Datos y portada",
  "Font e pagina":
    "Fuente y página",
  "Intestazioni":
    "Encabezados",
  "Dedica e ringraziamenti":
    "Dedicatoria y agradecimientos",
  "Obiettivi":
    "Objetivos",
  "App":
    "App",
  "molto calda":
    "muy cálida",
  "calda":
    "cálida",
  "leggermente calda":
    "ligeramente cálida",
  "neutra":
    "neutra",
  "fredda":
    "fría",
  "molto fredda":
    "muy fría",
  "Avorio":
    "Marfil",
  "Crema":
    "Crema",
  "Carta riciclata":
    "Papel reciclado",
  "Seppia":
    "Sepia",
  "Grigio perla":
    "Gris perla",
  "Azzurro chiaro":
    "Azul claro",
  "Verde salvia":
    "Verde salvia",
  "Foglio scuro":
    "Hoja oscura",
} satisfies Record<string, string>;
