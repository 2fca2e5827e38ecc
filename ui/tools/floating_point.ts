import { ExpressionParser, type Operator } from './expression_parser';

const max_depth = 100;

/** Few enough to hide the error of binary fractions, so that 0.1+0.2 is 0.3. */
const significant_digits = 15;

const constants = new Map([
  ['pi', Math.PI],
  ['e', Math.E],
]);

const functions = new Map(
  Object.entries({
    sqrt: Math.sqrt,
    sin: Math.sin,
    cos: Math.cos,
    tan: Math.tan,
    abs: Math.abs,
    ln: Math.log,
    log: Math.log10,
    exp: Math.exp,
    round: Math.round,
    floor: Math.floor,
    ceil: Math.ceil,
  }),
);

const operations: Record<Operator, (left: number, right: number) => number> = {
  '+': (left, right) => left + right,
  '-': (left, right) => left - right,
  '*': (left, right) => left * right,
  '/': (left, right) => left / right,
  '%': (left, right) => left % right,
  '^': (left, right) => left ** right,
};

class NumberParser extends ExpressionParser<number> {
  #depth = 0;

  protected atom(): number {
    if (++this.#depth > max_depth) throw new Error('Слишком глубокая вложенность');

    const value = this.parenthesized() ?? this.#literal() ?? this.#named();
    this.#depth--;
    return value;
  }

  protected negate(value: number): number {
    return -value;
  }

  protected apply(operator: Operator, left: number, right: number): number {
    return operations[operator](left, right);
  }

  #literal(): number | null {
    const digits = this.take(/^(\d+\.?\d*|\.\d+)(e[+-]?\d+)?/);
    return digits ? Number(digits) : null;
  }

  #named(): number {
    const name = this.take(/^[a-z]+/);
    if (!name) throw this.unexpected();

    return constants.get(name) ?? this.#call(name);
  }

  #call(name: string): number {
    const compute = functions.get(name);
    if (!compute) throw new Error(`Неизвестная функция ${name}`);

    const argument = this.parenthesized();
    if (argument === null) throw new Error('Ожидалась (');
    return compute(argument);
  }
}

/** `text` is in lower case, with ASCII operators and no white space. */
export function evaluate_number(text: string): string {
  const value = new NumberParser(text).evaluate();
  if (!Number.isFinite(value)) throw new Error('Результат не является конечным числом');

  return String(Number.isInteger(value) ? value : Number(value.toPrecision(significant_digits)));
}
