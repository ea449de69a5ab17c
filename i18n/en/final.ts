export default {
  "Apri la Revisione":
    "Open the Review",
  "Avanti":
    "Next",
  "Codice di sblocco":
    "Unlock code",
  "Codice di sblocco (almeno 4 caratteri)":
    "Unlock code (at least 4 characters)",
  "Codice non corretto.":
    "Incorrect code.",
  "Conferma e codice":
    "Confirmation and code",
  "Confermo: questa è la versione definitiva per la tipografia.":
    "I confirm: this is the final version for the print shop.",
  "Congelamento annullato: la tesi deve essere salvata su file.":
    "Freeze cancelled: the thesis must be saved to a file.",
  "Congelata":
    "Frozen",
  "Controlli":
    "Checks",
  "Copia Word della versione definitiva salvata":
    "Word copy of the final version saved",
  "Data e ora verranno registrate come fine della tesi.":
    "The date and time will be recorded as the end of the thesis.",
  "Dopo il congelamento non sarà più possibile modificarla. Per sbloccarla servirà il codice che scegli ora: conservalo, non può essere recuperato.":
    "After freezing it can no longer be edited. To unlock it you will need the code you choose now: keep it, it cannot be recovered.",
  "Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.":
    "I have reread the thesis and the checks: I want to prepare the final version.",
  "I due codici non coincidono.":
    "The two codes do not match.",
  "Impagina il PDF per la tipografia":
    "Lay out the PDF for the print shop",
  "Indietro":
    "Back",
  "La tesi verrà salvata e congelata.":
    "The thesis will be saved and frozen.",
  "La tesi è stata congelata per la tipografia il {date}. Per modificarla di nuovo inserisci il codice di sblocco. Lo scongelamento viene registrato nelle statistiche.":
    "The thesis was frozen for the print shop on {date}. To edit it again enter the unlock code. Unfreezing is recorded in the statistics.",
  "La versione per la tipografia è quella definitiva: viene salvata, congelata e registrata come fine della tesi nelle statistiche. Per prove e bozze usa invece «Esporta (prova)», che non modifica nulla.":
    "The print-shop version is the final one: it is saved, frozen and recorded as the end of the thesis in the statistics. For trials and drafts use “Esporta (prova)” instead, which changes nothing.",
  "Nell’anteprima del PDF scegli la lingua dal menu in alto e salva un PDF per ciascuna.":
    "In the PDF preview choose the language from the menu at the top and save one PDF for each.",
  "Ora crea il PDF per la tipografia. Puoi salvarne anche una copia in Word.":
    "Now create the PDF for the print shop. You can also save a copy in Word.",
  "Revisione del relatore: la tesi non è pronta.":
    "Supervisor review: the thesis is not ready.",
  "Revisione: {n} capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.":
    "Review: {n} chapters are not approved or have been modified. Resolve this before freezing.",
  "Ripeti il codice":
    "Repeat the code",
  "Salva anche in Word":
    "Also save in Word",
  "Salva e congela":
    "Save and freeze",
  "Scongela la tesi":
    "Unfreeze the thesis",
  "Scongela…":
    "Unfreeze…",
  "Sono autorizzato a modificare la versione definitiva.":
    "I am authorised to edit the final version.",
  "Tesi congelata il {date}.":
    "Thesis frozen on {date}.",
  "Tesi congelata per la tipografia il {date}: sola lettura.":
    "Thesis frozen for the print shop on {date}: read only.",
  "Tesi scongelata: puoi di nuovo modificarla.":
    "Thesis unfrozen: you can edit it again.",
  "Tipografia":
    "Print shop",
  "Tipografia (congelata)":
    "Print shop (frozen)",
  "Tipografia — versione definitiva":
    "Print shop — final version",
  "Tipografia: versione definitiva":
    "Print shop: final version",
  "Trascrizioni in appendice":
    "Transcripts in the appendix",
  "Versione definitiva: salva e congela la tesi":
    "Final version: save and freeze the thesis",
  "modificato dopo l’approvazione":
    "modified after approval",
  "non approvato":
    "not approved",
};
