import { evaluate_exact_integer } from './exact_integer';
import { evaluate_number } from './floating_point';

const max_expression_length = 500;

function evaluate(expression: string): string {
  const text = expression.replace(/\s/g, '').replaceAll('×', '*').replaceAll('**', '^');
  const is_integer_only = /^[\d+\-*^()]*$/.test(text);
  if (is_integer_only && text.length <= max_expression_length) return evaluate_exact_integer(text);

  if (expression.length > max_expression_length) throw new Error('Слишком длинное выражение');
  return evaluate_number(
    text.replaceAll(',', '.').replaceAll('÷', '/').replaceAll('−', '-').toLowerCase(),
  );
}

/** Exact for integers, in double precision for the rest. Throws a Russian text for the model. */
export function calculate(expression: string): string {
  return `${expression} = ${evaluate(expression)}`;
}
