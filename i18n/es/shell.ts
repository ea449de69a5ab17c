export default {
  "A ogni salvataggio Folium copia la tesi in questa cartella: scegline una sincronizzata con il cloud per averne sempre una copia al sicuro.":
    "Cada vez que guardas, Folium copia la tesis en esta carpeta: elige una sincronizada con la nube para tener siempre una copia a salvo.",
  "Annulla":
    "Cancelar",
  "Aperte di recente":
    "Abiertas recientemente",
  "Apri una tesi":
    "Abrir una tesis",
  "Attiva il backup automatico a ogni salvataggio":
    "Hacer una copia automática cada vez que guardes",
  "Avvisami quando esce una nuova versione":
    "Avisarme cuando salga una nueva versión",
  "Backup automatico":
    "Copia de seguridad automática",
  "Backup automatico non riuscito: controlla la cartella nelle impostazioni.":
    "La copia de seguridad automática ha fallado: revisa la carpeta en los ajustes.",
  "Cambia cartella":
    "Cambiar carpeta",
  "Capitoli":
    "Capítulos",
  "Chiudi":
    "Cerrar",
  "Ci sono modifiche non salvate. Aprire comunque un’altra tesi?":
    "Hay cambios sin guardar. ¿Abrir otra tesis de todos modos?",
  "Copia automatica del {date}":
    "Copia automática del {date}",
  "File della tesi scaricato":
    "Archivo de la tesis descargado",
  "Funzione disponibile solo nell’app desktop":
    "Función disponible solo en la aplicación de escritorio",
  "Risposta troppo grande":
    "Respuesta demasiado grande",
  "Il file non è una tesi Folium valida.":
    "El archivo no es una tesis de Folium válida.",
  "Impossibile aprire il file: {msg}":
    "No se puede abrir el archivo: {msg}",
  "Impostazioni":
    "Ajustes",
  "La tesi «{title}» ha modifiche non salvate.":
    "La tesis «{title}» tiene cambios sin guardar.",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "La tesis está congelada para la imprenta: para modificarla se necesita el código de desbloqueo.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "Las claves de los servicios se guardan en memoria solo hasta el cierre: el llavero del sistema no está disponible.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "Los ajustes no se podían leer y se han restablecido. Se ha conservado el archivo anterior.",
  "Lingua dell’interfaccia":
    "Idioma de la interfaz",
  "Modifiche non salvate":
    "Cambios sin guardar",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "En el navegador las claves de los servicios no se guardan.",
  "Non ancora salvata":
    "Aún sin guardar",
  "Non salvare":
    "No guardar",
  "Nuova tesi":
    "Nueva tesis",
  "Nuovo capitolo":
    "Nuevo capítulo",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "Aquí escribes tu tesis, desde el primer esquema hasta la copia para la imprenta.",
  "Riprendi «{title}»":
    "Reanudar «{title}»",
  "Salva":
    "Guardar",
  "Salva con nome…":
    "Guardar como…",
  "Salvare le modifiche?":
    "¿Guardar los cambios?",
  "Salvata":
    "Guardada",
  "Salvataggio non riuscito: {msg}":
    "No se ha podido guardar: {msg}",
  "Scegli la cartella…":
    "Elegir la carpeta…",
  "Se chiudi senza salvare, le ultime modifiche restano solo nella copia di sicurezza automatica.":
    "Si cierras sin guardar, los últimos cambios quedan solo en la copia de seguridad automática.",
  "Senza titolo":
    "Sin título",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "Estás usando Folium en el navegador: los archivos, la impresión y el llavero solo están disponibles en la aplicación de escritorio.",
  "Tema: automatico":
    "Tema: automático",
  "Tema: chiaro":
    "Tema: claro",
  "Tema: scuro":
    "Tema: oscuro",
  "Tesi salvata":
    "Tesis guardada",
  "Tesi senza titolo":
    "Tesis sin título",
  "Testo del capitolo":
    "Texto del capítulo",
  "Ti diamo il benvenuto in Folium":
    "Te damos la bienvenida a Folium",
  "Titolo della tesi":
    "Título de la tesis",
  "Si è verificato un errore":
    "Se ha producido un error",
  "Questa parte dell’app non si è potuta mostrare. Le tesi salvate e la copia automatica sono al sicuro.":
    "No se ha podido mostrar esta parte de la aplicación. Las tesis guardadas y la copia automática están a salvo.",
  "Riprova":
    "Reintentar",
  "Ricarica l’app":
    "Recargar la aplicación",
  "Salvataggio automatico non riuscito: {msg}":
    "El guardado automático ha fallado: {msg}",
} satisfies Record<string, string>;
