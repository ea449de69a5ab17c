export default {
  "Avvisami quando esce una nuova versione":
    "Avisarme cuando salga una nueva versión",
  "Chiudi":
    "Cerrar",
  "Funzione disponibile solo nell’app desktop":
    "Función disponible solo en la aplicación de escritorio",
  "Il file non è una tesi Folium valida.":
    "El archivo no es una tesis de Folium válida.",
  "Impostazioni":
    "Ajustes",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "La tesis está congelada para la imprenta: para modificarla se necesita el código de desbloqueo.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "Las claves de los servicios se guardan en memoria solo hasta el cierre: el llavero del sistema no está disponible.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "Los ajustes no se podían leer y se han restablecido. Se ha conservado el archivo anterior.",
  "Lingua dell’interfaccia":
    "Idioma de la interfaz",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "En el navegador las claves de los servicios no se guardan.",
  "Nuovo capitolo":
    "Nuevo capítulo",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "Aquí escribes tu tesis, desde el primer esquema hasta la copia para la imprenta.",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "Estás usando Folium en el navegador: los archivos, la impresión y el llavero solo están disponibles en la aplicación de escritorio.",
  "Tema: automatico":
    "Tema: automático",
  "Tema: chiaro":
    "Tema: claro",
  "Tema: scuro":
    "Tema: oscuro",
  "Ti diamo il benvenuto in Folium":
    "Te damos la bienvenida a Folium",
} satisfies Record<string, string>;
