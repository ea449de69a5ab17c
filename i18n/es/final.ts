export default {
  "Apri la Revisione":
    "Abrir la revisión",
  "Avanti":
    "Siguiente",
  "Codice di sblocco":
    "Código de desbloqueo",
  "Codice di sblocco (almeno 4 caratteri)":
    "Código de desbloqueo (al menos 4 caracteres)",
  "Codice non corretto.":
    "Código incorrecto.",
  "Conferma e codice":
    "Confirmación y código",
  "Confermo: questa è la versione definitiva per la tipografia.":
    "Confirmo: esta es la versión definitiva para la imprenta.",
  "Congelamento annullato: la tesi deve essere salvata su file.":
    "Congelación cancelada: la tesis debe guardarse en un archivo.",
  "Congelata":
    "Congelada",
  "Controlli":
    "Comprobaciones",
  "Copia Word della versione definitiva salvata":
    "Copia en Word de la versión definitiva guardada",
  "Data e ora verranno registrate come fine della tesi.":
    "La fecha y la hora se registrarán como final de la tesis.",
  "Dopo il congelamento non sarà più possibile modificarla. Per sbloccarla servirà il codice che scegli ora: conservalo, non può essere recuperato.":
    "Tras la congelación ya no se podrá modificar. Para desbloquearla necesitarás el código que elijas ahora: guárdalo, no se puede recuperar.",
  "Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.":
    "He releído la tesis y las comprobaciones: quiero preparar la versión definitiva.",
  "I due codici non coincidono.":
    "Los dos códigos no coinciden.",
  "Impagina il PDF per la tipografia":
    "Maquetar el PDF para la imprenta",
  "Indietro":
    "Atrás",
  "La tesi verrà salvata e congelata.":
    "La tesis se guardará y se congelará.",
  "La tesi è stata congelata per la tipografia il {date}. Per modificarla di nuovo inserisci il codice di sblocco. Lo scongelamento viene registrato nelle statistiche.":
    "La tesis se congeló para la imprenta el {date}. Para modificarla de nuevo introduce el código de desbloqueo. La descongelación queda registrada en las estadísticas.",
  "La versione per la tipografia è quella definitiva: viene salvata, congelata e registrata come fine della tesi nelle statistiche. Per prove e bozze usa invece «Esporta (prova)», che non modifica nulla.":
    "La versión para la imprenta es la definitiva: se guarda, se congela y se registra como final de la tesis en las estadísticas. Para pruebas y borradores usa en su lugar «Esporta (prova)», que no modifica nada.",
  "Nell’anteprima del PDF scegli la lingua dal menu in alto e salva un PDF per ciascuna.":
    "En la vista previa del PDF elige el idioma en el menú superior y guarda un PDF para cada uno.",
  "Ora crea il PDF per la tipografia. Puoi salvarne anche una copia in Word.":
    "Ahora crea el PDF para la imprenta. También puedes guardar una copia en Word.",
  "Revisione del relatore: la tesi non è pronta.":
    "Revisión del director: la tesis no está lista.",
  "Revisione: {n} capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.":
    "Revisión: {n} capítulos no están aprobados o se han modificado. Resuélvelo antes de congelar.",
  "Ripeti il codice":
    "Repite el código",
  "Salva anche in Word":
    "Guardar también en Word",
  "Salva e congela":
    "Guardar y congelar",
  "Scongela la tesi":
    "Descongelar la tesis",
  "Scongela…":
    "Descongelar…",
  "Sono autorizzato a modificare la versione definitiva.":
    "Estoy autorizado a modificar la versión definitiva.",
  "Tesi congelata il {date}.":
    "Tesis congelada el {date}.",
  "Tesi congelata per la tipografia il {date}: sola lettura.":
    "Tesis congelada para la imprenta el {date}: solo lectura.",
  "Tesi scongelata: puoi di nuovo modificarla.":
    "Tesis descongelada: puedes volver a modificarla.",
  "Tipografia":
    "Imprenta",
  "Tipografia (congelata)":
    "Imprenta (congelada)",
  "Tipografia — versione definitiva":
    "Imprenta — versión definitiva",
  "Tipografia: versione definitiva":
    "Imprenta: versión definitiva",
  "Trascrizioni in appendice":
    "Transcripciones en el apéndice",
  "Versione definitiva: salva e congela la tesi":
    "Versión definitiva: guarda y congela la tesis",
  "modificato dopo l’approvazione":
    "modificado después de la aprobación",
  "non approvato":
    "no aprobado",
};
