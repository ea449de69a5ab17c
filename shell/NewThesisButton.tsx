import { thesisStore } from "../core/store";
import { newThesis } from "../core/thesisDefaults";
import { t } from "./i18n";

// Starts an empty thesis in the default language; the title and the rest of the
// title page are filled in on the thesis itself.
export function NewThesisButton() {
  const start = () => {
    const state = thesisStore.getState();
    if (state.project && state.dirty && !window.confirm(t("Ci sono modifiche non salvate. Aprire comunque un’altra tesi?"))) {
      return;
    }
    state.load(newThesis({}, state.env), null);
  };
  return (
    <button type="button" className="primary" onClick={start}>
      {t("Nuova tesi")}
    </button>
  );
}
